import QtQuick
import Starvale.Desktop
import Starvale.Ui

// How the selected film was made: its start image and its scenes, which light in turn as it plays.
Item {
    id: process

    required property PcPartModel model
    readonly property real u: Theme.zoom
    readonly property real gap: Math.round(26 * u)
    readonly property real pitch: (width + gap) / Math.max(1, model.steps.count)

    PcPartHeading {
        text: Pc.tr("제작 과정", "How it was made")
        note: Pc.tr("이미지 한 장에서 시작해 장면 순서대로. 프레임을 누르면 그 장면부터 재생",
                    "From one image, scene by scene. Tap a frame to play from there")
    }

    Repeater {
        model: process.model.steps

        Item {
            id: step

            required property int index
            required property var row
            readonly property bool isStart: row.key < 0

            x: index * process.pitch
            y: Math.round(32 * process.u)
            width: process.pitch - process.gap
            height: process.height - y

            Icon {
                x: -process.gap + 1
                y: (picture.height - height) / 2
                visible: step.index > 0
                name: "chevron_right"
                size: Math.round(24 * process.u)
                color: Glam.border
            }

            PcLitTile {
                id: tile
                objectName: step.isStart ? "pc-step-start" : "pc-step-" + (step.row.key + 1)
                anchors.fill: parent
                text: step.isStart ? Pc.tr("시작 이미지", "Start image") : step.row.key + 1
                lit: step.row.held || (!step.isStart && process.model.activeStep === step.row.key)
                onClicked: process.model.playFrom(step.row.key)

                PcImage {
                    id: picture
                    width: tile.width
                    height: Math.min(Math.round(width * 9 / 16), tile.height - Math.round(40 * process.u))
                    reference: step.row.image
                    fit: PictureFit.Cover
                    radius: tile.radius
                    bottomRadius: 0
                }

                PcLine {
                    x: Math.round(14 * process.u)
                    anchors.verticalCenter: time.verticalCenter
                    width: time.x - x
                    text: tile.text
                    color: tile.lit ? Glam.gold : "white"
                    font.pixelSize: Theme.sizes.text(step.isStart ? 15 : 22)
                    font.weight: Font.Black
                }

                PcTag {
                    id: time
                    x: tile.width - width - Math.round(12 * process.u)
                    y: (picture.height + tile.height - height) / 2
                    text: step.row.time
                    font.pixelSize: Theme.sizes.text(12)
                }
            }
        }
    }
}
