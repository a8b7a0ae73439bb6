import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The landing page: a large stage, a guide, steps, gates and the week's cards. Its lists hold `PcNamedSlot`s.
// The repeaters count their lists, so new values reach the cells that exist and do not make new ones.
ScaledCanvas {
    id: frame

    property alias stage: stageClip.data
    property string guideName
    property string guideText
    property string stepsTitle
    property string stepsNote
    property var steps: []
    property var gates: []
    property string weekTitle
    property var weekAll
    property var weekTags: []
    property var weekCards: []

    signal tapped(var slot)

    maximumScale: 1

    Shadow {
        anchors.fill: stageClip
        radius: 20
        color: Qt.alpha(Glam.pink, 0.28)
        blur: 44
        offsetY: 8
        hollow: true
    }

    RoundedClip {
        id: stageClip
        width: 1280
        height: 720
        radius: 20
    }

    Rectangle {
        anchors.fill: stageClip
        radius: 20
        color: "transparent"
        border.color: Glam.border
        border.width: 1.5
    }

    Item {
        id: side
        x: 1304
        width: 536
        height: 720

        PcLandingGuide {
            id: guide
            width: parent.width
            name: frame.guideName
            text: frame.guideText
        }

        Column {
            y: Math.round((guide.height + gateGrid.y - height) / 2)
            spacing: 8

            Row {
                spacing: 8

                GlamGoldText {
                    id: stepsHeading
                    text: frame.stepsTitle
                    size: 20
                }

                AppText {
                    anchors.baseline: stepsHeading.baseline
                    text: frame.stepsNote
                    color: Glam.muted
                    font.pixelSize: 13
                }
            }

            Row {
                spacing: 8

                Repeater {
                    model: Math.min(4, frame.steps.length)

                    PcLandingStep {
                        required property int index

                        width: (side.width - 3 * 8) / 4
                        slot: frame.steps[index]
                        number: index + 1
                        onClicked: frame.tapped(slot)
                    }
                }
            }
        }

        Grid {
            id: gateGrid
            y: parent.height - 2 * 164 - 10
            columns: 3
            spacing: 10

            Repeater {
                model: Math.min(6, frame.gates.length)

                PcLandingGate {
                    required property int index

                    width: (side.width - 2 * 10) / 3
                    slot: frame.gates[index]
                    onClicked: frame.tapped(slot)
                }
            }
        }
    }

    GlamGoldText {
        anchors.verticalCenter: links.verticalCenter
        text: frame.weekTitle
        italic: true
        size: 22
    }

    Row {
        id: links

        readonly property var slots: frame.weekTags.length > 0 ? frame.weekTags : frame.weekAll ? [frame.weekAll] : []

        anchors.right: parent.right
        y: 740
        height: 36
        spacing: 8

        Repeater {
            model: links.slots.length

            PcTap {
                id: link

                required property int index
                readonly property var slot: links.slots[index]
                readonly property bool chip: frame.weekTags.length > 0

                objectName: slot?.id ?? ""
                text: slot?.title ?? ""
                tappable: slot?.tappable ?? false
                hoverEffect: tappable
                height: 36
                horizontalPadding: 18
                radius: chip ? 8 : 6
                color: chip ? Glam.panel : "transparent"
                borderColor: chip ? Glam.rule : "transparent"
                onClicked: frame.tapped(slot)

                AppText {
                    anchors.centerIn: parent
                    text: link.text
                    color: Glam.lightGold
                    font.weight: Font.Bold
                }
            }
        }
    }

    Row {
        y: 784
        spacing: 14

        Repeater {
            model: Math.min(6, frame.weekCards.length)

            PcTap {
                id: card

                required property int index
                readonly property var slot: frame.weekCards[index]

                objectName: slot.id
                text: slot.title
                tappable: slot.tappable
                hoverEffect: tappable
                width: 295
                height: 166
                radius: 12
                borderColor: Glam.border
                onClicked: frame.tapped(slot)

                PcSlotImage {
                    anchors.fill: parent
                    slot: card.slot
                    radius: 12
                    decodeWidth: 640
                }
            }
        }
    }
}
