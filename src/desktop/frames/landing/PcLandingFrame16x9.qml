import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The landing page: a large stage, a guide, steps, gates and the week's cards. Its lists hold `PcNamedSlot`s.
// The repeaters count their lists, so new values reach the cells that exist and do not make new ones.
ScaledCanvas {
    id: frame

    property alias stage: stageClip.data
    // The corners of the stage. Its content rounds itself at rest; only while `stageMoving` does the frame clip
    // it through a layer, a pass of its own over the whole stage whenever something on it changes.
    readonly property real stageRadius: 20 * frame.u
    property bool stageMoving: false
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

    // The bottom of the week's cards, below the canvas where the side column grew.
    readonly property real contentBottom: cards.y + cards.height

    signal tapped(var slot)

    maximumScale: 1

    Shadow {
        anchors.fill: stageClip
        radius: frame.stageRadius
        color: Qt.alpha(Glam.pink, 0.28)
        blur: 44 * frame.u
        offsetY: 8 * frame.u
        hollow: true
    }

    RoundedClip {
        id: stageClip
        width: Math.round(1280 * frame.u)
        height: Math.round(720 * frame.u)
        radius: frame.stageMoving ? frame.stageRadius : 0
    }

    Rectangle {
        anchors.fill: stageClip
        radius: frame.stageRadius
        color: "transparent"
        border.color: Glam.border
        border.width: 1.5
    }

    // The guide, the steps and the gates, top to bottom, as high as the stage. Where the texts are kept larger
    // than the layout around them, the gates give up height down to what they show, and past that the column
    // grows below the stage and the week's row follows it.
    Item {
        id: side

        readonly property real gap: Math.max(8, Math.round(12 * frame.u))
        readonly property real gateNeeded: Math.max(0, ...Array.from(gateGrid.children, gate => gate.neededHeight ?? 0))
        readonly property real gateRoom: (stageClip.height - guide.height - stepsBlock.height - 2 * gap - gateGrid.spacing) / 2
        readonly property real gateHeight: Math.max(gateNeeded, Math.min(Math.round(164 * frame.u), Math.floor(gateRoom)))
        readonly property real gridHeight: 2 * gateHeight + gateGrid.spacing

        x: stageClip.width + Math.round(24 * frame.u)
        width: parent.width - x
        height: Math.max(stageClip.height, guide.height + stepsBlock.height + 2 * gap + gridHeight)

        PcLandingGuide {
            id: guide
            width: parent.width
            name: frame.guideName
            text: frame.guideText
        }

        Column {
            id: stepsBlock
            y: Math.round((guide.height + gateGrid.y - height) / 2)
            spacing: Math.round(8 * frame.u)

            Row {
                spacing: Math.round(8 * frame.u)

                GlamGoldText {
                    id: stepsHeading
                    text: frame.stepsTitle
                    size: 20
                }

                AppText {
                    anchors.baseline: stepsHeading.baseline
                    text: frame.stepsNote
                    color: Glam.muted
                    font.pixelSize: Theme.sizes.text(13)
                }
            }

            Row {
                id: stepRow

                // The cards keep one size: the one that shows the longest of their texts.
                readonly property real cardHeight: Math.max(0, ...Array.from(children, step => step.neededHeight ?? 0))

                spacing: Math.round(8 * frame.u)

                Repeater {
                    model: Math.min(4, frame.steps.length)

                    PcLandingStep {
                        required property int index

                        width: (side.width - 3 * stepRow.spacing) / 4
                        height: stepRow.cardHeight
                        slot: frame.steps[index]
                        number: index + 1
                        onClicked: frame.tapped(slot)
                    }
                }
            }
        }

        Grid {
            id: gateGrid
            y: parent.height - side.gridHeight
            columns: 3
            spacing: Math.round(10 * frame.u)

            Repeater {
                model: Math.min(6, frame.gates.length)

                PcLandingGate {
                    required property int index

                    width: (side.width - 2 * gateGrid.spacing) / 3
                    height: side.gateHeight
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
        y: side.height + Math.round(20 * frame.u)
        height: Math.round(36 * frame.u)
        spacing: Math.round(8 * frame.u)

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
                height: links.height
                horizontalPadding: Math.round(18 * frame.u)
                radius: (chip ? 8 : 6) * frame.u
                color: chip ? Glam.panel : "transparent"
                borderColor: chip ? Glam.rule : "transparent"
                onClicked: frame.tapped(slot)

                AppText {
                    anchors.centerIn: parent
                    text: link.text
                    color: Glam.lightGold
                    font.pixelSize: Theme.sizes.text(14)
                    font.weight: Font.Bold
                }
            }
        }
    }

    Row {
        id: cards
        y: links.y + links.height + Math.round(8 * frame.u)
        spacing: Math.round(14 * frame.u)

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
                width: (frame.drawnWidth - 5 * cards.spacing) / 6
                height: Math.round(width * 9 / 16)
                radius: 12 * frame.u
                borderColor: Glam.border
                onClicked: frame.tapped(slot)

                PcSlotImage {
                    anchors.fill: parent
                    slot: card.slot
                    radius: card.radius
                    decodeWidth: 640
                }
            }
        }
    }
}
