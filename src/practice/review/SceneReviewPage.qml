import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// AI coaching on one take: the take, the consent, the request and its state, then the coach's review.
// Fixed: the scene review shows its texts as written; its guides choose their own
CorvelScaffold {
    id: page

    required property SceneReviewModel model

    component Line: AppText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
    }

    objectName: "scene-review"
    title: model.replacement !== null ? Lang.koEn("기존 기록", "Existing record") : "REVIEW"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScreenHost {
        anchors.fill: parent
        visible: page.model.replacement !== null
        screen: page.model.replacement
    }

    ScrollColumn {
        anchors.fill: parent
        visible: page.model.replacement === null
        maximumWidth: 640
        padding: 28
        spacing: 14

        GlamHoloPanel {
            seed: 23

            ColumnLayout {
                width: parent.width
                spacing: 6

                GlamGoldText {
                    Layout.fillWidth: true
                    text: page.model.sceneTitle
                    size: Theme.sizes.headlineSmall
                    maxLines: 2
                }
                Line {
                    visible: text !== ""
                    text: page.model.brief
                    color: Glam.muted
                }
            }
        }

        BasicCharacterGuide {
            visible: page.model.guideLines.length > 0
            screenId: "scene-review"
            character: GuideCharacter.Vuv
            announceNew: true
            message: page.model.guideLines
        }

        CorvelPageGuide {
            visible: page.model.showsActionsGuide
            pageKey: "scene-review-actions"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: page.model.hasAnalysis
                        ? "‘PLAY’로 촬영본을 다시 보고 코치의 관찰과 다음 과제를 읽어 보세요. ‘DETAILS’를 열면 평가 근거가 보여요."
                        : "‘PLAY’로 코칭받을 영상을 먼저 확인하세요. 아래에서 자료 전송 범위를 읽고 분석을 요청할지 선택할 수 있어요."
            englishText: page.model.hasAnalysis
                         ? "Replay your take, read the observations and next step, then open DETAILS for the evidence."
                         : "Use PLAY to check your take first. Review how the video will be sent below and decide whether to request analysis."
        }

        CorvelButton {
            objectName: "scene-review-play"
            Layout.fillWidth: true
            variant: ButtonVariant.Outlined
            role: CorvelActionRole.Navigation
            iconName: "play_arrow"
            text: "PLAY"
            enabled: page.model.usable
            onClicked: page.model.play()
        }

        GlamRimCard {
            visible: page.model.hasAnalysis
            padding: 20

            ColumnLayout {
                width: parent.width
                spacing: 10

                Line {
                    objectName: "scene-review-summary"
                    text: page.model.summary
                    font.pixelSize: Theme.sizes.bodyLarge
                }

                ScreenHost {
                    Layout.fillWidth: true
                    visible: page.model.recommendations !== null
                    screen: page.model.recommendations
                }

                Repeater {
                    model: page.model.observations
                    delegate: Line { required property string modelData; text: "• " + modelData }
                }

                Line {
                    visible: text !== ""
                    text: page.model.nextStep
                    color: Glam.lightGold
                    font.weight: Font.DemiBold
                }

                ExpansionTile {
                    objectName: "scene-review-details"
                    Layout.fillWidth: true
                    title: "DETAILS"

                    Line {
                        visible: text !== ""
                        text: page.model.limitations
                        color: Glam.muted
                    }
                    Repeater {
                        model: page.model.criteria
                        delegate: Line { required property string modelData; text: modelData }
                    }
                }

                CorvelButton {
                    objectName: "scene-review-create-film"
                    Layout.fillWidth: true
                    visible: page.model.hasMediaReview
                    role: CorvelActionRole.Guide
                    iconName: "movie"
                    text: "CREATE FILM"
                    enabled: page.model.usable
                    onClicked: page.model.createFilm()
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: page.model.action !== ""
            spacing: 10

            CorvelCheckBox {
                objectName: "scene-review-consent"
                Layout.fillWidth: true
                visible: page.model.showsConsent
                enabled: !page.model.busy
                text: "내 영상 분석에 동의"
                subtitle: "선택한 영상을 Google AI로 전송합니다."
                checked: page.model.consent
                onToggleRequested: value => page.model.consent = value
            }

            CorvelButton {
                objectName: "scene-review-action"
                Layout.fillWidth: true
                variant: page.model.action === "check" ? ButtonVariant.Outlined : ButtonVariant.Filled
                role: page.model.action === "check" ? CorvelActionRole.Navigation : CorvelActionRole.Guide
                iconName: page.model.action === "login" ? "login" : page.model.action === "review" ? "auto_awesome" : "refresh"
                text: page.model.action === "login" ? "LOGIN" : page.model.action === "review" ? "REVIEW" : "CHECK"
                enabled: page.model.actionEnabled
                onClicked: {
                    if (page.model.action === "login")
                        page.model.signIn()
                    else if (page.model.action === "check")
                        page.model.check()
                    else
                        page.model.review()
                }
            }
        }

        ProgressLine { visible: page.model.busy }
    }
}
