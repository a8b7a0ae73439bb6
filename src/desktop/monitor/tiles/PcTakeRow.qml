import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcSourceTile {
    id: tile

    readonly property real u: Theme.zoom

    // A long title or subtitle takes a second line rather than being cut.
    height: Math.max(Math.round(91 * u), words.implicitHeight + Math.round(10 * u))

    RowLayout {
        x: Math.round(5 * tile.u)
        width: tile.width - Math.round(20 * tile.u)
        height: tile.height
        spacing: Math.round(14 * tile.u)

        PcImage {
            Layout.preferredWidth: Math.round(144 * tile.u)
            Layout.preferredHeight: Math.round(81 * tile.u)
            reference: tile.row.image
            editKey: tile.row.editKey
            fit: PictureFit.Cover
            radius: 8 * tile.u
        }

        Column {
            id: words
            Layout.fillWidth: true

            AppText {
                width: parent.width
                text: tile.text
                color: "white"
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: Theme.sizes.text(18)
                font.weight: Font.ExtraBold
            }
            PcLine {
                width: parent.width
                visible: text !== ""
                text: tile.row.subtitle
                color: PcColors.caption
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }

        PcLine { text: tile.row.length; color: Glam.muted; font.weight: Font.Bold }

        Rectangle {
            implicitWidth: Math.round(38 * tile.u)
            implicitHeight: implicitWidth
            radius: implicitWidth / 2
            color: tile.lit ? Glam.gold : "transparent"
            border.color: Glam.gold

            Icon { anchors.centerIn: parent; name: "play_arrow"; size: Math.round(24 * tile.u); color: tile.lit ? PcColors.ink : Glam.lightGold }
        }
    }
}
