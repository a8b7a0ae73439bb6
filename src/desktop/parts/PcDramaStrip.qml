import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The sofa scene and the drama sets, side by side.
Column {
    id: strip

    required property PcDramaModel model
    readonly property real u: Theme.zoom
    readonly property real pitch: Math.round(186 * u)

    spacing: 2

    PcPartHeading {
        text: Pc.tr("드라마 세트", "Drama sets")
        note: Pc.tr("10편 · 옆으로 넘겨 고르기", "10 · scroll sideways")
    }

    ScrollArea {
        id: list
        objectName: "pc-drama-strip"
        width: parent.width
        // The most lines a set's title takes: two, or three where the tiles are narrow for a long one.
        readonly property int titleLines: Math.max(2, ...Array.from(contentItem.children, tile => tile.titleLines ?? 0))

        // Room for the titles under the pictures, clear of the scroll bar.
        height: Math.round(99 * strip.u) + 5 + titleLines * Math.ceil(Theme.sizes.text(13) * 1.45) + 16
        contentWidth: strip.model.strip.count * strip.pitch - strip.pitch + Math.round(176 * strip.u)
        onContentXChanged: strip.model.stripScroll = contentX
        Component.onCompleted: contentX = strip.model.stripScroll

        Repeater {
            model: strip.model.strip

            PcTap {
                id: tile

                required property int index
                required property var row
                readonly property int titleLines: title.lineCount

                objectName: "pc-drama-set-" + row.number
                x: index * strip.pitch
                width: Math.round(176 * strip.u)
                height: box.height + 5 + title.height
                radius: 10 * strip.u
                hoverEffect: false
                text: row.number + ". " + row.title
                onClicked: strip.model.choose(row.key)

                Rectangle {
                    id: box
                    width: tile.width
                    height: Math.round(99 * strip.u)
                    radius: tile.radius
                    color: tile.hovered ? Qt.lighter(PcColors.card, 1.4) : PcColors.card
                    border.color: tile.row.lit ? Glam.gold : "#40CDB6E0"
                    border.width: tile.row.lit ? 2 : 1

                    Icon {
                        anchors.centerIn: parent
                        visible: tile.row.image === ""
                        name: "videocam"
                        size: Math.round(32 * strip.u)
                        color: Glam.border
                    }

                    PcImage {
                        anchors.fill: parent
                        anchors.margins: box.border.width
                        reference: tile.row.image
                        editKey: tile.row.editKey
                        fit: PictureFit.Cover
                        radius: 8 * strip.u
                    }
                }

                // A set's whole title shows, on two lines when it is long, or three in a narrow tile.
                AppText {
                    id: title
                    y: box.height + 5
                    width: tile.width
                    text: tile.text
                    color: tile.row.lit ? Glam.gold : "white"
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.pixelSize: Theme.sizes.text(13)
                    font.weight: Font.Bold
                }
            }
        }
    }
}
