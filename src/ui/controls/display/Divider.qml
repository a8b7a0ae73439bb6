import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A horizontal hairline.
Rectangle {
    implicitHeight: 1
    color: Theme.colors.divider

    Layout.fillWidth: true
}
