import QtQuick
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

// The five cameras side by side; a tap cuts to one.
Item {
    id: multiview

    required property PtzConsoleModel model
    readonly property real tileWidth: (width - 4 * 6) / 5
    readonly property real tileHeight: Math.round(tileWidth * 9 / 16)

    implicitHeight: tileHeight + 26

    Repeater {
        model: multiview.model.cameras

        PcTap {
            id: tile

            required property int index
            required property var row
            readonly property bool onAir: row.key === multiview.model.program
            readonly property color tally: multiview.model.recording ? PtzColors.recording : Glam.gold

            objectName: "ptz-cam-" + row.key
            x: Math.round(index * (multiview.tileWidth + 6))
            width: Math.floor(multiview.tileWidth)
            height: multiview.tileHeight
            radius: 7
            hoverEffect: false
            text: "CAM " + row.key
            onClicked: multiview.model.cut(row.key)

            Shadow {
                anchors.fill: parent
                visible: tile.onAir
                radius: tile.radius
                color: Qt.alpha(tile.tally, 0.5)
                blur: 12
            }

            PcBezel {
                anchors.fill: parent
                radius: tile.radius
                rimColor: tile.onAir ? tile.tally : tile.hovered ? Glam.lilac : PtzColors.keyRim
                rimWidth: tile.onAir ? 2 : 1

                PtzCameraView { anchors.fill: parent; row: tile.row }
            }

            PcMonitorPill {
                x: 8
                y: tile.height - height - 8
                text: tile.text
                textColor: tile.onAir ? Glam.gold : "white"
                font.pixelSize: 11
            }

            PcLine {
                y: tile.height + 6
                width: tile.width
                text: tile.row.caption
                color: tile.onAir ? Glam.lightGold : Glam.muted
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
    }
}
