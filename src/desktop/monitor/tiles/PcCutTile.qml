import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcSourceTile {
    id: tile

    readonly property real u: Theme.zoom

    height: picture.height + Math.max(Math.round(30 * u), label.implicitHeight + 2)
    radius: 10 * u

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
        x: Math.round(6 * tile.u)
        y: x
        visible: tile.row.hasVideo
        text: Pc.tr("영상", "Film")
    }

    PcLine {
        id: label
        x: Math.round(10 * tile.u)
        y: picture.height + Math.round((tile.height - picture.height - height) / 2)
        width: tile.width - 2 * x
        text: tile.text
        color: tile.lit ? Glam.gold : "white"
        font.pixelSize: Theme.sizes.text(13)
        font.weight: Font.Bold
    }
}
