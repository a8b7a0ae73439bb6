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
    body: ScaledCanvas {
        anchors.fill: parent

        CastingIntro {
            width: 460
            height: 640
            count: page.count
            onReveal: page.model.revealPartner()
        }

        Grid {
            id: leadGrid
            x: 484
            width: parent.width - x
            columns: 2
            spacing: 16

            Repeater {
                model: page.model.leads

                CastingLeadCard {
                    required property var modelData

                    width: (leadGrid.width - 16) / 2
                    height: (640 - 16) / 2
                    card: modelData
                    onOpen: page.model.openCoach(modelData.id)
                }
            }
        }

        Row {
            y: 662
            height: 34
            spacing: 16

            PcGoldTitle {
                anchors.verticalCenter: parent.verticalCenter
                size: 24
                text: Lang.koEn("코치 " + page.count + "명", page.count + " coaches")
            }
            PcLine {
                anchors.verticalCenter: parent.verticalCenter
                text: Lang.koEn("궁금한 분야의 코치를 눌러 주세요", "Tap a coach in the discipline you want")
                color: PcColors.caption
                font.pixelSize: 16
            }
        }

        Row {
            id: rosterRow
            y: 704
            width: parent.width
            height: 252
            spacing: 12

            Repeater {
                model: page.model.roster

                // The frame shows at once; the portrait, the name and the line come one frame later.
                Rectangle {
                    id: slot

                    required property var modelData

                    width: (rosterRow.width - 12 * (page.count - 1)) / page.count
                    height: rosterRow.height
                    radius: 12
                    color: PcColors.card
                    border.color: modelData.lead ? Glam.gold : PcColors.hairline
                    border.width: modelData.lead ? 2 : 1

                    AfterFirstFrame {
                        anchors.fill: parent

                        CastingRosterCard {
                            card: slot.modelData
                            onClicked: page.model.openCoach(slot.modelData.id)
                        }
                    }
                }
            }
        }
    }
}
