import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The gold pill of a page's main action.
PcTap {
    id: control

    implicitWidth: Math.ceil(label.implicitWidth) + Math.round(64 * Theme.zoom)
    implicitHeight: Math.round(54 * Theme.zoom)
    radius: height / 2

    GlamGoldFill { radius: control.radius }

    PcLine {
        id: label
        anchors.centerIn: parent
        width: Math.min(Math.ceil(implicitWidth), parent.width - 32 * Theme.zoom)
        text: control.text
        color: Glam.goldInk
        font.pixelSize: Theme.sizes.text(17)
        font.weight: Font.Black
    }
}
