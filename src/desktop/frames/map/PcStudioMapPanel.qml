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

    readonly property real u: Theme.zoom
    readonly property real bar: Math.round(44 * u)

    radius: 14 * u
    color: "black"
    border.color: Glam.rule

    ContentImage {
        id: map
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -panel.bar / 2
        width: Math.min(panel.width - 2, (panel.height - panel.bar - 2) * panel.aspect)
        height: width / panel.aspect
        fit: PictureFit.Contain
        radius: panel.radius - 1
        bottomRadius: 0

        Repeater {
            model: panel.cams

            PcTap {
                id: spot

                required property var modelData

                objectName: "pc-map-spot-" + modelData.cam
                text: modelData.name
                x: modelData.spot.x * map.width - width / 2
                y: modelData.spot.y * map.height - height / 2
                width: Math.round(52 * panel.u)
                height: width
                radius: width / 2
                color: Qt.alpha(Glam.gold, hovered ? 0.3 : 0.1)
                borderColor: Glam.gold
                borderWidth: 3
                onClicked: panel.cam(modelData.cam)

                PcTag {
                    x: Math.round(46 * panel.u)
                    y: Math.round(-14 * panel.u)
                    radius: height / 2
                    text: spot.modelData.cam
                    color: Glam.gold
                    textColor: PcColors.ink
                    font.pixelSize: Theme.sizes.text(14)
                }
            }
        }
    }

    RowLayout {
        x: Math.round(16 * panel.u)
        y: panel.height - panel.bar
        width: panel.width - 2 * x
        height: panel.bar
        spacing: Math.round(10 * panel.u)

        Icon {
            name: "control_camera"
            size: Math.round(20 * panel.u)
            color: Glam.gold
        }

        PcLine {
            id: captionLabel
            Layout.fillWidth: true
            color: Glam.lilac
        }
    }
}
