import QtQuick
import Starvale.Ui

// A divider thick enough to survive the canvas's scaling.
Divider {
    implicitHeight: 2
    opacity: 0.6
}
