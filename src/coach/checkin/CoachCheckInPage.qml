import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// The check-in: the form, then the coach's questions round by round, then the result.
CorvelScaffold {
    id: page

    required property CoachCheckInModel model
    readonly property bool openForInput: model.openForInput

    objectName: "coach-check-in"
    title: "MY COACHING"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScreenHost {
        anchors.fill: parent
        visible: page.model.replacement !== null
        screen: page.model.replacement
    }

    ScrollColumn {
        id: column

        anchors.fill: parent
        anchors.bottomMargin: actionArea.height
        visible: page.model.replacement === null
        maximumWidth: 860
        padding: 28
        spacing: 16

        GlamGoldText {
            Layout.fillWidth: true
            text: page.model.coachName
            size: Theme.sizes.headlineSmall
        }

        CorvelPageGuide {
            pageKey: "coaching-intake"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: page.model.guideKorean
            englishText: page.model.guideEnglish
        }

        GlamRimCard {
            visible: !page.model.signedIn
            padding: 20

            ColumnLayout {
                width: parent.width
                spacing: 12

                AppText {
                    Layout.fillWidth: true
                    text: Lang.koEn("로그인한 계정에 상담 기록을 연결합니다.", "Sign in to keep your coaching record in your account.")
                    wrapMode: Text.Wrap
                }
                CorvelButton {
                    objectName: "intake-sign-in"
                    role: CorvelActionRole.Navigation
                    text: Lang.koEn("회원 로그인", "Sign in")
                    enabled: !page.model.busy
                    onClicked: page.model.signIn()
                }
            }
        }

        // Only the part of the check-in's phase is made.
        Loader {
            Layout.fillWidth: true
            active: !page.model.hasRecord
            visible: active
            sourceComponent: CheckInForm { model: page.model }
        }

        Loader {
            Layout.fillWidth: true
            active: page.model.completed
            visible: active
            sourceComponent: CheckInResult { model: page.model }
        }

        Loader {
            Layout.fillWidth: true
            active: page.model.hasRecord && !page.model.completed
            visible: active
            sourceComponent: questionsView
        }

        Component {
            id: questionsView

            ColumnLayout {
                spacing: 12

                GlamSectionTitle { title: Lang.koEn("나에게 맞는 질문", "Questions for your goals") }
                AppText {
                    objectName: "intake-progress-text"
                    Layout.fillWidth: true
                    text: page.model.progressText
                    color: Glam.lightGold
                }
                ProgressLine {
                    objectName: "intake-progress"
                    value: page.model.progress
                }
                Repeater {
                    model: page.model.questions

                    delegate: QuestionCard {
                        Layout.fillWidth: true
                        editable: !page.model.busy && !page.model.pending
                        onOptionChosen: optionId => page.model.chooseOption(row.key, optionId)
                        onAnswerWritten: text => page.model.writeAnswer(row.key, text)
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: page.model.hasRecord
            spacing: 8

            AppText {
                Layout.fillWidth: true
                text: Lang.koEn("질문·답변은 이 계정의 코칭 기록으로 저장됩니다. 저장은 AI 모델 학습을 의미하지 않습니다.",
                                "Questions and answers are saved as coaching records for this account. Saving them does not train an AI model.")
                color: Glam.muted
                font.pixelSize: Theme.sizes.bodySmall
                wrapMode: Text.Wrap
            }
            CorvelButton {
                objectName: "intake-delete"
                Layout.fillWidth: false
                variant: ButtonVariant.Text
                role: CorvelActionRole.Guide
                text: Lang.koEn("이 상담 기록 삭제", "Delete this check-in")
                enabled: page.openForInput
                onClicked: page.model.deleteRecord()
            }
        }

        ProgressLine { visible: page.model.busy }

        AppText {
            id: message

            // The layout places a new message only before the next frame, so it is revealed wherever it lands
            // until that frame is drawn.
            property bool placing: false

            function reveal() {
                if (placing && height > 0)
                    column.reveal(message)
            }

            objectName: "intake-message"
            Layout.fillWidth: true
            visible: text !== ""
            text: page.model.message
            color: Theme.colors.error
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            onTextChanged: {
                message.placing = message.text !== ""
                message.reveal()
            }
            onYChanged: reveal()
            onHeightChanged: reveal()

            Connections {
                target: message.placing ? message.Window.window : null

                function onFrameSwapped() { message.placing = false }
            }
            Connections {
                target: message.placing ? column : null

                function onContentHeightChanged() { message.reveal() }
            }
        }

        CorvelButton {
            objectName: "intake-restart"
            Layout.fillWidth: false
            visible: page.model.offersRestart
            variant: ButtonVariant.Text
            role: CorvelActionRole.Guide
            text: Lang.koEn("새 상담으로 다시 시작", "Start a new check-in")
            enabled: !page.model.busy
            onClicked: page.model.restartUnconfirmed()
        }
    }

    Rectangle {
        id: actionArea

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: page.model.replacement === null
        height: visible ? actions.implicitHeight + 28 : 0
        color: "#E6140A20"

        RowLayout {
            id: actions

            anchors.centerIn: parent
            width: Math.min(parent.width - 56, 804)
            spacing: 12

            CorvelButton {
                objectName: "intake-skip"
                visible: page.model.optionalFinal
                variant: ButtonVariant.Outlined
                role: CorvelActionRole.Guide
                text: Lang.koEn("건너뛰고 완료", "Skip and finish")
                enabled: page.openForInput
                onClicked: page.model.skip()
            }
            GlamJellyButton {
                objectName: "intake-continue"
                Layout.fillWidth: true
                label: page.model.mainLabel
                enabled: page.model.mainEnabled
                onClicked: {
                    forceActiveFocus()
                    page.model.proceed()
                }
            }
        }
    }
}
