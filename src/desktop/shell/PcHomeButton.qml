import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A bar button with the logo before its text.
PcButton {
    id: control

    property real logoSize: 22

    fill: "#2A1643"
    minimumHeight: 38
    horizontalPadding: 14

    contentItem: Row {
        spacing: 8

        PcLogoHomeIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: control.logoSize
        }

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: control.textColor
            font: control.font
        }
    }
}
