import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The gold pill of a page's main action.
PcTap {
    id: control

    implicitWidth: Math.ceil(label.implicitWidth) + 64
    implicitHeight: 54
    radius: 27

    GlamGoldFill { radius: control.radius }

    PcLine {
        id: label
        anchors.centerIn: parent
        width: Math.min(Math.ceil(implicitWidth), parent.width - 32)
        text: control.text
        color: Glam.goldInk
        font.pixelSize: 17
        font.weight: Font.Black
    }
}
