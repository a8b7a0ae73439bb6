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
        bottomPadding: 10
        color: Glam.lightGold
        font.pixelSize: 16
        font.weight: Font.ExtraBold
    }

    PcStudioMapPanel {
        id: map
        width: 1180
        height: 712
        cams: frame.cams
        onCam: number => frame.cam(number)
    }

    Column {
        id: side
        x: 1204
        width: 636

        PcLine {
            width: parent.width
            bottomPadding: 6
            text: frame.kicker
            color: Glam.pink
            font.pixelSize: 15
            font.weight: Font.ExtraBold
        }

        PcGoldTitle {
            width: parent.width
            text: frame.title
            size: 48
        }

        AppText {
            width: parent.width
            topPadding: 8
            bottomPadding: 24
            text: frame.description
            color: Glam.lilac
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 16
        }

        Heading { text: frame.stepsTitle }

        Column {
            bottomPadding: 14
            spacing: 8

            Repeater {
                model: frame.steps

                Row {
                    id: step

                    required property int index
                    required property string modelData

                    spacing: 12

                    PcTag {
                        width: 34
                        height: 34
                        text: step.index + 1
                        font.pixelSize: 15
                    }

                    PcLine {
                        anchors.verticalCenter: parent.verticalCenter
                        width: side.width - 46
                        text: step.modelData
                        font.pixelSize: 16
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
        y: 712 - height
        width: side.width
        onClicked: frame.primary()
    }

    Row {
        y: 728
        spacing: 14

        Repeater {
            model: frame.cams

            PcStudioMapTile {
                required property var modelData

                width: (1840 + 14) / frame.cams.length - 14
                camera: modelData
                badge: modelData.hasVideo ? frame.badge : ""
                onClicked: frame.cam(modelData.cam)
            }
        }
    }
}
