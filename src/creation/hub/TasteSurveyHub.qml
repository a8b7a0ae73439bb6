import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// The casting meeting: a coach to choose, or one to reveal.
PcFrame16x9 {
    id: page

    required property TasteSurveyHubModel model
    readonly property int count: model.roster.length

    objectName: "taste-survey-hub"
    title: Lang.koEn("코칭", "COACHING")
    bodyReach: rosterRow.y + rosterRow.height
    body: ScaledCanvas {
        anchors.fill: parent

        CastingIntro {
            width: Math.round(460 * Theme.zoom)
            height: leadGrid.height
            count: page.count
            onReveal: page.model.revealPartner()
        }

        Grid {
            id: leadGrid

            // Where the texts are kept larger than the layout around them, the cards grow to what they show,
            // and the rows below follow them down.
            readonly property real cardHeight: Math.max((Math.round(640 * Theme.zoom) - spacing) / 2,
                                                        ...Array.from(children, lead => lead.neededHeight ?? 0))

            x: Math.round(484 * Theme.zoom)
            width: parent.width - x
            columns: 2
            spacing: Math.round(16 * Theme.zoom)

            Repeater {
                model: page.model.leads

                CastingLeadCard {
                    required property var modelData

                    width: (leadGrid.width - leadGrid.spacing) / 2
                    height: leadGrid.cardHeight
                    card: modelData
                    onOpen: page.model.openCoach(modelData.id)
                }
            }
        }

        Row {
            id: rosterHeader
            y: leadGrid.height + Math.round(22 * Theme.zoom)
            height: Math.round(34 * Theme.zoom)
            spacing: Math.round(16 * Theme.zoom)

            PcGoldTitle {
                anchors.verticalCenter: parent.verticalCenter
                size: 24
                text: Lang.koEn("코치 " + page.count + "명", page.count + " coaches")
            }
            PcLine {
                anchors.verticalCenter: parent.verticalCenter
                text: Lang.koEn("궁금한 분야의 코치를 눌러 주세요", "Tap a coach in the discipline you want")
                color: PcColors.caption
                font.pixelSize: Theme.sizes.text(16)
            }
        }

        Row {
            id: rosterRow

            readonly property int partLines: Array.from(children).reduce((most, slot) => Math.max(most, slot.partLines ?? 1), 1)

            y: rosterHeader.y + rosterHeader.height + Math.round(8 * Theme.zoom)
            width: parent.width
            height: Math.round(252 * Theme.zoom)
            spacing: Math.round(12 * Theme.zoom)

            Repeater {
                model: page.model.roster

                // The frame shows at once; the portrait, the name and the line come one frame later.
                Rectangle {
                    id: slot

                    required property var modelData
                    readonly property int partLines: loader.item ? loader.item.ownPartLines : 1

                    width: (rosterRow.width - rosterRow.spacing * (page.count - 1)) / page.count
                    height: rosterRow.height
                    radius: 12 * Theme.zoom
                    color: PcColors.card
                    border.color: modelData.lead ? Glam.gold : PcColors.hairline
                    border.width: modelData.lead ? 2 : 1

                    AfterFirstFrame {
                        id: loader
                        anchors.fill: parent

                        CastingRosterCard {
                            card: slot.modelData
                            partLines: rosterRow.partLines
                            onClicked: page.model.openCoach(slot.modelData.id)
                        }
                    }
                }
            }
        }
    }
}
