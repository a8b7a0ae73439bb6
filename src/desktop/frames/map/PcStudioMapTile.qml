import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// One camera of a studio map: its still, its lens and its rig.
PcTap {
    id: tile

    required property var camera
    property string badge
    readonly property real u: Theme.zoom

    objectName: "pc-map-cam-" + camera.cam
    text: camera.name
    color: PcColors.card
    borderColor: Glam.rule

    PcImage {
        id: still
        width: tile.width
        height: Math.min(Math.round(width * 9 / 16), tile.height - Math.round(44 * tile.u))
        reference: tile.camera.image
        editKey: tile.camera.editKey
        cacheWidth: 720
        radius: tile.radius
        bottomRadius: 0

        PcTag {
            x: Math.round(8 * tile.u)
            y: x
            text: Math.round(tile.camera.focal) + "mm"
        }

        PcTag {
            x: parent.width - width - Math.round(8 * tile.u)
            y: Math.round(8 * tile.u)
            text: tile.badge
            color: Glam.gold
            textColor: PcColors.ink
        }
    }

    RowLayout {
        x: Math.round(12 * tile.u)
        y: still.height
        width: tile.width - 2 * x
        height: tile.height - y
        spacing: Math.round(10 * tile.u)

        GlamGoldText {
            text: tile.camera.cam
            size: 26
        }

        PcLine {
            Layout.fillWidth: true
            text: tile.camera.name
            font.pixelSize: Theme.sizes.text(15)
            font.weight: Font.ExtraBold
        }

        PcLine {
            Layout.maximumWidth: tile.width / 3
            text: tile.camera.rig
            color: Glam.muted
            font.pixelSize: Theme.sizes.text(12)
        }
    }
}
