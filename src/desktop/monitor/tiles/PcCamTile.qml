import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcSourceTile {
    id: tile

    readonly property real u: Theme.zoom

    PcImage {
        id: picture
        width: tile.width
        // A title that takes a second line, where the tile is narrow for it, takes its room from the picture.
        height: Math.min(Math.round(width * 9 / 16),
                         tile.height - Math.max(Math.round(44 * tile.u), title.implicitHeight + Math.round(8 * tile.u)))
        reference: tile.row.image
        editKey: tile.row.editKey
        fit: PictureFit.Cover
        radius: tile.radius
        bottomRadius: 0
    }

    PcMonitorPill {
        x: Math.round(10 * tile.u)
        y: x
        visible: tile.lit
        text: Pc.tr("모니터에 표시 중", "On the monitor")
        color: Glam.gold
        textColor: PcColors.ink
        font.pixelSize: Theme.sizes.text(12)
    }

    RowLayout {
        x: Math.round(14 * tile.u)
        y: picture.height
        width: tile.width - 2 * x
        height: tile.height - y
        spacing: Math.round(10 * tile.u)

        PcLine {
            text: tile.row.number
            color: tile.lit ? Glam.gold : Glam.muted
            font.pixelSize: Theme.sizes.text(26)
            font.weight: Font.Black
        }

        AppText {
            id: title
            Layout.fillWidth: true
            text: tile.text
            color: "white"
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 0.9
            font.pixelSize: Theme.sizes.text(16)
            font.weight: Font.ExtraBold
        }

        PcTag {
            text: tile.row.tag
            color: tile.row.hasVideo ? Glam.gold : "transparent"
            textColor: tile.row.hasVideo ? PcColors.ink : Glam.lightGold
            font.pixelSize: Theme.sizes.text(12)
        }
    }
}
