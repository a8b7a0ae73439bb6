import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

CreationButton {
    id: pill

    property int fontSize: 16

    implicitWidth: 120
    implicitHeight: 56
    radius: height / 2

    PcLine {
        anchors.centerIn: parent
        width: parent.width - 28
        text: pill.text
        color: pill.ink
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.sizes.text(pill.fontSize)
        font.weight: Font.Black
    }
}
