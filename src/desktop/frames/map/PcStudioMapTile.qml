import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// One camera of a studio map: its still, its lens and its rig.
PcTap {
    id: tile

    required property var camera
    property string badge

    objectName: "pc-map-cam-" + camera.cam
    text: camera.name
    height: 246
    color: PcColors.card
    borderColor: Glam.rule

    PcImage {
        id: still
        width: tile.width
        height: Math.min(Math.round(width * 9 / 16), tile.height - 44)
        reference: tile.camera.image
        editKey: tile.camera.editKey
        cacheWidth: 720
        radius: tile.radius
        bottomRadius: 0

        PcTag {
            x: 8
            y: 8
            text: Math.round(tile.camera.focal) + "mm"
        }

        PcTag {
            x: parent.width - width - 8
            y: 8
            text: tile.badge
            color: Glam.gold
            textColor: PcColors.ink
        }
    }

    RowLayout {
        x: 12
        y: still.height
        width: tile.width - 24
        height: tile.height - y
        spacing: 10

        GlamGoldText {
            text: tile.camera.cam
            size: 26
        }

        PcLine {
            Layout.fillWidth: true
            text: tile.camera.name
            font.pixelSize: 15
            font.weight: Font.ExtraBold
        }

        PcLine {
            Layout.maximumWidth: tile.width / 3
            text: tile.camera.rig
            color: Glam.muted
            font.pixelSize: 12
        }
    }
}
