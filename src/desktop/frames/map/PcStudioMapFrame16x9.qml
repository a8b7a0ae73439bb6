import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The floor map of a studio set, with a spot and a tile for each camera, and the way to shoot in it.
ScaledCanvas {
    id: frame

    property string kicker
    property string title
    property string description
    property alias mapImage: map.image
    property alias mapAspect: map.aspect
    property alias mapCaption: map.caption
    // Each has editKey, cam, name, rig, image, focal, spot (a point in fractions of the map) and hasVideo.
    property var cams: []
    // The tag of a camera that has a video.
    property string badge
    property string stepsTitle
    property var steps: []
    property string factsTitle
    property alias facts: factBox.facts
    property alias primaryLabel: primaryButton.text

    signal primary
    signal cam(int number)

    maximumScale: 1

    component Heading: PcLine {
        width: parent.width
        bottomPadding: Math.round(10 * Theme.zoom)
        color: Glam.lightGold
        font.pixelSize: Theme.sizes.text(16)
        font.weight: Font.ExtraBold
    }

    PcStudioMapPanel {
        id: map
        width: Math.round(1180 * frame.u)
        height: Math.round(712 * frame.u)
        cams: frame.cams
        onCam: number => frame.cam(number)
    }

    Column {
        id: side
        x: map.width + Math.round(24 * frame.u)
        width: frame.drawnWidth - x

        PcLine {
            width: parent.width
            bottomPadding: Math.round(6 * frame.u)
            text: frame.kicker
            color: Glam.pink
            font.pixelSize: Theme.sizes.text(15)
            font.weight: Font.ExtraBold
        }

        PcGoldTitle {
            width: parent.width
            text: frame.title
            size: 48
        }

        AppText {
            width: parent.width
            topPadding: Math.round(8 * frame.u)
            bottomPadding: Math.round(24 * frame.u)
            text: frame.description
            color: Glam.lilac
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.sizes.text(16)
        }

        Heading { text: frame.stepsTitle }

        Column {
            bottomPadding: Math.round(14 * frame.u)
            spacing: Math.round(8 * frame.u)

            Repeater {
                model: frame.steps

                Row {
                    id: step

                    required property int index
                    required property string modelData

                    spacing: Math.round(12 * frame.u)

                    PcTag {
                        id: ring
                        width: Math.round(34 * frame.u)
                        height: width
                        text: step.index + 1
                        font.pixelSize: Theme.sizes.text(15)
                    }

                    PcLine {
                        anchors.verticalCenter: parent.verticalCenter
                        width: side.width - ring.width - step.spacing
                        text: step.modelData
                        font.pixelSize: Theme.sizes.text(16)
                    }
                }
            }
        }

        Heading { text: frame.factsTitle; visible: factBox.visible }

        PcFactBox {
            id: factBox
            width: parent.width
            visible: facts.length > 0
        }
    }

    PcGoldButton {
        id: primaryButton
        objectName: "pc-map-primary"
        x: side.x
        y: map.height - height
        width: side.width
        onClicked: frame.primary()
    }

    Row {
        id: tiles
        y: map.height + Math.round(16 * frame.u)
        spacing: Math.round(14 * frame.u)

        Repeater {
            model: frame.cams

            PcStudioMapTile {
                required property var modelData

                width: (frame.drawnWidth + tiles.spacing) / frame.cams.length - tiles.spacing
                height: frame.drawnHeight - tiles.y
                camera: modelData
                badge: modelData.hasVideo ? frame.badge : ""
                onClicked: frame.cam(modelData.cam)
            }
        }
    }
}
