import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// A floor map with a ring on each camera's place.
Rectangle {
    id: panel

    property alias image: map.reference
    property real aspect: 16 / 9
    property alias caption: captionLabel.text
    property var cams: []

    signal cam(int number)

    radius: 14
    color: "black"
    border.color: Glam.rule

    ContentImage {
        id: map
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -22
        width: Math.min(panel.width - 2, (panel.height - 46) * panel.aspect)
        height: width / panel.aspect
        fit: PictureFit.Contain
        radius: 13
        bottomRadius: 0

        Repeater {
            model: panel.cams

            PcTap {
                id: spot

                required property var modelData

                objectName: "pc-map-spot-" + modelData.cam
                text: modelData.name
                x: modelData.spot.x * map.width - 26
                y: modelData.spot.y * map.height - 26
                width: 52
                height: 52
                radius: 26
                color: Qt.alpha(Glam.gold, hovered ? 0.3 : 0.1)
                borderColor: Glam.gold
                borderWidth: 3
                onClicked: panel.cam(modelData.cam)

                PcTag {
                    x: 46
                    y: -14
                    radius: 14
                    text: spot.modelData.cam
                    color: Glam.gold
                    textColor: PcColors.ink
                    font.pixelSize: 14
                }
            }
        }
    }

    RowLayout {
        x: 16
        y: panel.height - 44
        width: panel.width - 32
        height: 44
        spacing: 10

        Icon {
            name: "control_camera"
            size: 20
            color: Glam.gold
        }

        PcLine {
            id: captionLabel
            Layout.fillWidth: true
            color: Glam.lilac
        }
    }
}
