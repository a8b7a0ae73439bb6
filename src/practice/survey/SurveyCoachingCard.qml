import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// AI coaching on a survey's answers: the request with its consent, the job's state, then the analysis.
GlamRimCard {
    id: card

    required property SurveyCoachingModel model

    component Line: AppText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
    }
    component Note: Line {
        color: Glam.muted
        font.pixelSize: Theme.sizes.bodySmall
    }

    objectName: "survey-coaching"
    padding: 20

    ColumnLayout {
        width: parent.width
        spacing: 10

        Line {
            visible: !card.model.forMember
            text: card.model.reopenText
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: card.model.forMember
            spacing: 10

            GlamGoldText {
                Layout.fillWidth: true
                text: card.model.heading
                size: Theme.sizes.titleLarge
            }

            Line {
                visible: !card.model.hasAnalysis && !card.model.configured
                text: Lang.tr("AI 코칭 서버 연결을 준비 중입니다. 답변은 저장되어 있지만 실제 AI 분석은 아직 실행되지 않았습니다.")
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: !card.model.hasAnalysis && card.model.configured
                spacing: 10

                Line { text: Lang.tr("답변의 어떤 부분을 바탕으로 추천하는지, 무엇부터 연습하면 좋을지 AI가 안내합니다.") }

                CorvelCheckBox {
                    objectName: "survey-coaching-consent"
                    Layout.fillWidth: true
                    visible: card.model.phase === "none"
                    enabled: !card.model.busy
                    text: Lang.tr("이 답변을 코칭 목적으로 운영 서버와 Google AI에 전송하는 데 동의합니다.")
                    checked: card.model.consent
                    onToggleRequested: value => card.model.consent = value
                }

                CorvelButton {
                    objectName: "survey-coaching-request"
                    visible: card.model.phase === "none"
                    role: CorvelActionRole.Guide
                    iconName: "auto_awesome"
                    text: Lang.tr("내 답변으로 AI 코칭 받기")
                    enabled: card.model.canRequest
                    onClicked: card.model.request()
                }

                Line {
                    visible: card.model.phase === "unconfirmed"
                    text: Lang.tr("요청 접수 여부를 확인해야 합니다. 같은 요청 번호로 확인하여 중복 생성을 방지합니다.")
                }

                CorvelButton {
                    objectName: "survey-coaching-confirm"
                    visible: card.model.phase === "unconfirmed"
                    role: CorvelActionRole.Guide
                    text: Lang.tr("같은 요청 접수 확인")
                    enabled: !card.model.busy
                    onClicked: card.model.request()
                }

                Line {
                    objectName: "survey-coaching-status"
                    visible: card.model.phase === "sent" && text !== ""
                    text: card.model.statusLine
                }

                ProgressLine { visible: card.model.phase === "sent" && card.model.following }

                CorvelButton {
                    objectName: "survey-coaching-check"
                    visible: card.model.phase === "sent"
                    variant: ButtonVariant.Outlined
                    text: Lang.tr("분석 상태 확인")
                    enabled: !card.model.busy
                    onClicked: card.model.check()
                }

                Note { text: Lang.tr("베타 분석 한도를 사용합니다. 서버 분석 기록은 보관 기간 후 삭제되며, MY에 저장한 기록은 기기에 남습니다.") }
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: card.model.hasAnalysis
                spacing: 10

                Note { text: Lang.tr("설문 기반 제안 · 실제 수행 평가는 영상 제출 후 가능합니다.") }

                Line {
                    objectName: "survey-coaching-summary"
                    text: card.model.summary
                    font.pixelSize: Theme.sizes.bodyLarge
                }

                ScreenHost {
                    Layout.fillWidth: true
                    visible: card.model.recommendations !== null
                    screen: card.model.recommendations
                }

                Repeater {
                    model: card.model.observations
                    delegate: Line { required property string modelData; text: "• " + modelData }
                }

                ScreenHost {
                    Layout.fillWidth: true
                    visible: card.model.report !== null
                    screen: card.model.report
                }

                Note { text: card.model.limitations; visible: text !== "" }

                Line {
                    text: Lang.tr("이 코칭은 MY에 자동으로 보관되었습니다.")
                    color: Glam.lightGold
                }
            }
        }

        ProgressLine { visible: card.model.busy }

        Line {
            objectName: "survey-coaching-error"
            visible: text !== ""
            text: card.model.error
            color: Theme.colors.error
        }
    }
}
