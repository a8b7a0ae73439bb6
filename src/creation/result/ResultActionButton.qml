import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

CreationButton {
    id: button

    property string iconName
    property string subtitle

    implicitHeight: 84
    radius: 20
    ScreenReader.description: subtitle

    Icon { x: 26; anchors.verticalCenter: parent.verticalCenter; name: button.iconName; size: 30; color: button.ink }

    Column {
        x: 76
        width: parent.width - x - 24
        anchors.verticalCenter: parent.verticalCenter

        PcLine { width: parent.width; text: button.text; color: button.ink; font.pixelSize: 22; font.weight: Font.Black }
        PcLine { width: parent.width; text: button.subtitle; color: button.ink; opacity: 0.85; font.pixelSize: 15 }
    }
}
