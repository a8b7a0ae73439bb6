import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The sofa scene and the drama sets, side by side.
Column {
    id: strip

    required property PcDramaModel model

    spacing: 2

    PcPartHeading {
        text: Pc.tr("드라마 세트", "Drama sets")
        note: Pc.tr("10편 · 옆으로 넘겨 고르기", "10 · scroll sideways")
    }

    ScrollArea {
        id: list
        objectName: "pc-drama-strip"
        width: parent.width
        height: 142
        contentWidth: strip.model.strip.count * 186 - 10
        onContentXChanged: strip.model.stripScroll = contentX
        Component.onCompleted: contentX = strip.model.stripScroll

        Repeater {
            model: strip.model.strip

            PcTap {
                id: tile

                required property int index
                required property var row

                objectName: "pc-drama-set-" + row.number
                x: index * 186
                width: 176
                height: 126
                radius: 10
                hoverEffect: false
                text: row.number + ". " + row.title
                onClicked: strip.model.choose(row.key)

                Rectangle {
                    id: box
                    width: tile.width
                    height: 99
                    radius: 10
                    color: tile.hovered ? Qt.lighter(PcColors.card, 1.4) : PcColors.card
                    border.color: tile.row.lit ? Glam.gold : "#40CDB6E0"
                    border.width: tile.row.lit ? 2 : 1

                    Icon {
                        anchors.centerIn: parent
                        visible: tile.row.image === ""
                        name: "videocam"
                        size: 32
                        color: Glam.border
                    }

                    PcImage {
                        anchors.fill: parent
                        anchors.margins: box.border.width
                        reference: tile.row.image
                        editKey: tile.row.editKey
                        fit: PictureFit.Cover
                        radius: 8
                    }
                }

                PcLine {
                    y: box.height + 5
                    width: tile.width
                    text: tile.text
                    color: tile.row.lit ? Glam.gold : "white"
                    font.pixelSize: 13
                    font.weight: Font.Bold
                }
            }
        }
    }
}
