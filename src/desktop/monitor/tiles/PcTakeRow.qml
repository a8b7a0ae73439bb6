import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcSourceTile {
    id: tile

    height: 91

    RowLayout {
        x: 5
        width: tile.width - 20
        height: tile.height
        spacing: 14

        PcImage {
            Layout.preferredWidth: 144
            Layout.preferredHeight: 81
            reference: tile.row.image
            editKey: tile.row.editKey
            fit: PictureFit.Cover
            radius: 8
        }

        Column {
            Layout.fillWidth: true

            PcLine { width: parent.width; text: tile.text; font.pixelSize: 18; font.weight: Font.ExtraBold }
            PcLine { width: parent.width; visible: text !== ""; text: tile.row.subtitle; color: PcColors.caption }
        }

        PcLine { text: tile.row.length; color: Glam.muted; font.weight: Font.Bold }

        Rectangle {
            implicitWidth: 38
            implicitHeight: 38
            radius: 19
            color: tile.lit ? Glam.gold : "transparent"
            border.color: Glam.gold

            Icon { anchors.centerIn: parent; name: "play_arrow"; color: tile.lit ? PcColors.ink : Glam.lightGold }
        }
    }
}
