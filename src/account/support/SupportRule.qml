import QtQuick
import Starvale.Ui

// A divider thick enough to survive the canvas's scaling.
Divider {
    implicitHeight: Math.round(2 * Theme.zoom)
    opacity: 0.6
}
