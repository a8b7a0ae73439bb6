import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcSourceTile {
    id: tile

    PcImage {
        id: picture
        width: tile.width
        height: Math.min(Math.round(width * 9 / 16), tile.height - 44)
        reference: tile.row.image
        editKey: tile.row.editKey
        fit: PictureFit.Cover
        radius: tile.radius
        bottomRadius: 0
    }

    PcMonitorPill {
        x: 10
        y: 10
        visible: tile.lit
        text: Pc.tr("모니터에 표시 중", "On the monitor")
        color: Glam.gold
        textColor: PcColors.ink
        font.pixelSize: 12
    }

    RowLayout {
        x: 14
        y: picture.height
        width: tile.width - 26
        height: tile.height - y
        spacing: 10

        PcLine {
            text: tile.row.number
            color: tile.lit ? Glam.gold : Glam.muted
            font.pixelSize: 26
            font.weight: Font.Black
        }

        PcLine {
            Layout.fillWidth: true
            text: tile.text
            font.pixelSize: 16
            font.weight: Font.ExtraBold
        }

        PcTag {
            text: tile.row.tag
            color: tile.row.hasVideo ? Glam.gold : "transparent"
            textColor: tile.row.hasVideo ? PcColors.ink : Glam.lightGold
            font.pixelSize: 12
        }
    }
}
