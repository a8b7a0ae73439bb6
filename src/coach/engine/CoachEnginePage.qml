import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// The chat with one coach, for members only.
GlamMemberOnly {
    id: root

    required property CoachEngineModel model

    objectName: "coach-engine"
    asPage: true

    GlamPage {
        id: page

        readonly property CoachEngineModel model: root.model

        title: "MY COACHING"
        spacing: 14

        Connections {
            target: root.model
            function onJumpDown() { jump.restart() }
        }
        // After the next frame, once the new bubbles have their height.
        Timer {
            id: jump
            interval: 16
            onTriggered: {
                slide.to = Math.max(0, page.controller.contentHeight - page.controller.height)
                slide.restart()
            }
        }
        NumberAnimation {
            id: slide
            target: page.controller
            property: "contentY"
            duration: Motion.reduced ? 0 : 300
            easing.type: Easing.OutCubic
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            ContentImage {
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                reference: page.model.coachImage
                circular: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                GlamGoldText {
                    Layout.fillWidth: true
                    text: page.model.coachName
                    size: Theme.sizes.titleLarge
                }
                AppText {
                    Layout.fillWidth: true
                    text: page.model.coachPart
                    color: Glam.muted
                }
            }
        }

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            visible: page.model.loading
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: page.model.offersStart
            spacing: 14

            ChatBubble {
                kind: "vevu"
                speaker: "VEVU"
                portrait: "assets/images/vevu_gold_3d.png"
                text: Lang.koEn(page.model.coachName + " 코치님의 질문을 제가 전해 드릴게요. 질문은 다섯 개, 편하게 말하면 돼요.",
                                "I'll pass on " + page.model.coachName + "'s questions. Five of them — just talk freely.")
            }
            CorvelCheckBox {
                objectName: "coach-consent"
                Layout.fillWidth: true
                text: Lang.koEn("내 답변과 답변으로 만든 이미지 설명을 맞춤 화보·영상 제작과 서비스 개선에 쓰는 데 동의합니다. 회원 탈퇴 시까지 보관하고, 탈퇴 후에는 개인을 알아볼 수 없게 처리한 자료만 남습니다.",
                                "I agree that my answers and the image descriptions made from them are used for custom photos/videos and service improvement, kept until I delete my account; afterwards only de-identified data remains.")
                checked: page.model.consent
                enabled: !page.model.busy
                onToggleRequested: value => page.model.consent = value
            }
            GlamJellyButton {
                objectName: "coach-begin"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 420
                label: Lang.koEn("질문 시작", "Start")
                onClicked: page.model.begin()
            }
        }

        Repeater {
            model: page.model.conversation

            delegate: Loader {
                id: entry

                required property var row

                Layout.fillWidth: true
                sourceComponent: row.kind === "gif" ? gifView : bubbleView

                Component {
                    id: bubbleView
                    ChatBubble {
                        kind: entry.row.kind
                        speaker: entry.row.speaker
                        portrait: entry.row.portrait
                        text: entry.row.text
                    }
                }
                Component {
                    id: gifView
                    MediaBox {
                        objectName: "coach-gif"
                        model: page.model
                        mediaId: entry.row.state === "completed" ? entry.row.mediaId : ""
                        boxHeight: 300
                        animated: true
                    }
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            active: page.model.hasSession && page.model.composing
            visible: active
            sourceComponent: ChatComposer { model: page.model }
        }

        Loader {
            Layout.fillWidth: true
            active: page.model.hasSession && page.model.complete
            visible: active
            sourceComponent: ChatFinish { model: page.model }
        }

        ProgressLine { visible: page.model.busy && page.model.hasSession }

        AppText {
            objectName: "coach-error"
            Layout.fillWidth: true
            visible: text !== ""
            text: page.model.error
            color: Theme.colors.error
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }
}
