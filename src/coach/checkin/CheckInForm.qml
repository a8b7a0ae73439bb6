import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// The check-in's form: photo, discipline, goal and consent.
GlamHoloPanel {
    id: form

    required property CoachCheckInModel model
    readonly property bool open: model.openForInput

    seed: 25
    padding: 24

    ColumnLayout {
        width: parent.width
        spacing: 14

        GlamHeadline {
            Layout.fillWidth: true
            badge: "CHECK-IN"
            title: Lang.koEn("사진 한 장, 나의 분야와 목표", "One photo. Your discipline. Your goal.")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 20

            Rectangle {
                Layout.preferredWidth: 168
                Layout.preferredHeight: 224
                Layout.alignment: Qt.AlignTop
                radius: 16
                color: "#26FFFFFF"
                border.color: Glam.rule

                ContentImage {
                    objectName: "intake-photo-view"
                    anchors.fill: parent
                    visible: form.model.photo !== ""
                    reference: form.model.photo
                    fit: PictureFit.Cover
                    radius: 16
                    errorView: Item { Icon { anchors.centerIn: parent; name: "broken_image"; color: Glam.muted } }
                }
                Icon {
                    anchors.centerIn: parent
                    visible: form.model.photo === ""
                    name: "add_a_photo"
                    size: 40
                    color: Glam.lightGold
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 12

                CorvelGuideTarget {
                    Layout.fillWidth: true
                    active: form.model.signedIn && form.model.photo === "" && form.open

                    CorvelButton {
                        objectName: "intake-photo"
                        width: parent.width
                        role: CorvelActionRole.Upload
                        iconName: "photo_camera"
                        text: form.model.photo === "" ? Lang.koEn("내 사진 선택", "Choose my photo")
                                                      : Lang.koEn("사진 바꾸기", "Change photo")
                        enabled: form.open
                        onClicked: form.model.choosePhoto()
                    }
                }

                AppText {
                    text: Lang.koEn("지망 분야", "YOUR DISCIPLINE")
                    color: Glam.lightGold
                    font.weight: Font.Bold
                    font.letterSpacing: 1.5
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 10

                    Repeater {
                        model: [["dance", "DANCE"], ["acting", "ACTING"]]

                        delegate: CorvelChip {
                            required property var modelData
                            objectName: "intake-field-" + modelData[0]
                            text: modelData[1]
                            selected: form.model.field === modelData[0]
                            enabled: form.open
                            onClicked: form.model.selectField(modelData[0])
                        }
                    }
                }
            }
        }

        CorvelTextArea {
            objectName: "intake-goal"
            Layout.fillWidth: true
            label: Lang.koEn("어떤 모습으로 성장하고 싶나요?", "What would you like to work toward?")
            placeholderText: Lang.koEn("예: 카메라 앞에서 자연스럽게 자기소개하기", "For example: introduce myself naturally on camera")
            minimumLines: 2
            limit: 500
            text: form.model.goal
            enabled: form.open
            onTextEdited: form.model.goal = text
        }

        AppText {
            Layout.fillWidth: true
            text: Lang.koEn("분야와 직접 입력한 목표·답변에 따라 객관식 질문을 2개씩 총 6개 진행한 뒤, 선택 자유 의견을 남길 수 있습니다. 사진은 기기에 보관하며 현재 질문에는 사진 AI 분석을 사용하지 않습니다.",
                            "Your discipline, goal and answers shape six choice questions, two at a time, followed by an optional note. Your photo stays on this device; photo AI analysis is not used for these questions.")
            color: Glam.muted
            font.pixelSize: Theme.sizes.bodySmall
            wrapMode: Text.Wrap
        }

        CorvelCheckBox {
            objectName: "intake-consent"
            Layout.fillWidth: true
            text: Lang.koEn("목표·질문·답변과 사진 식별 정보를 코칭 목적으로 서버에 30일 보관하는 데 동의합니다. 사진 파일은 전송하지 않습니다.",
                            "I agree to store my goal, questions, answers and photo identifier on the server for coaching for 30 days. The photo file is not sent.")
            checked: form.model.consent
            enabled: form.open
            onToggleRequested: value => form.model.consent = value
        }
    }
}
