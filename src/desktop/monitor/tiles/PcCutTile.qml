import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcSourceTile {
    id: tile

    height: picture.height + 30
    radius: 10

    PcImage {
        id: picture
        width: tile.width
        height: Math.round(width * 9 / 16)
        reference: tile.row.image
        editKey: tile.row.editKey
        fit: PictureFit.Cover
        radius: tile.radius
        bottomRadius: 0
    }

    PcTag {
        x: 6
        y: 6
        visible: tile.row.hasVideo
        text: Pc.tr("영상", "Film")
    }

    PcLine {
        x: 10
        y: picture.height + 5
        width: tile.width - 20
        text: tile.text
        color: tile.lit ? Glam.gold : "white"
        font.pixelSize: 13
        font.weight: Font.Bold
    }
}
