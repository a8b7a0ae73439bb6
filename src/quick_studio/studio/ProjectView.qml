import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.QuickStudio
import Starvale.Ui

// A project: its detail, the shown result with its comparison, a film to confirm, the next direction, the film
// styles, the voice and the advice.
// Fixed: the studio shows its own texts as written, in every language
ColumnLayout {
    id: view

    required property QuickStudioModel model
    readonly property var project: model.project
    readonly property var brief: model.brief
    signal voiceShown(Item panel)

    component Small: AppText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.colors.mutedText
        font.pixelSize: Theme.sizes.bodySmall
    }

    Layout.fillWidth: true
    spacing: 14

    GlamRimCard {
        Layout.fillWidth: true
        visible: view.project.busyFree ?? false
        padding: 16
        ColumnLayout {
            width: parent.width
            AppText { text: "YOUR SELECTED DETAIL"; color: Glam.lightGold; font.letterSpacing: 2 }
            AppText { Layout.fillWidth: true; text: view.model.wish }
            CorvelButton {
                objectName: "quick-detail-new-look"
                variant: ButtonVariant.Outlined
                text: "NEW LOOK"
                onClicked: view.model.chooseMenu(view.model.menu.length - 1)
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: (view.project.shown ?? "") !== ""
        spacing: 8

        Small { visible: view.project.earlierCaption ?? false; text: "이전에 완성한 결과" }

        Loader {
            Layout.fillWidth: true
            active: view.project.shownFile !== "" && view.project.sourceFile !== ""
            visible: active
            sourceComponent: BeautyBeforeAfter {
                objectName: view.project.compareKey
                before: view.project.sourceFile
                after: view.project.shownFile
                aspectRatio: 0.5625
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: view.project.shownFile === "" || view.project.sourceFile === ""
            Picture { file: view.project.shownFile ?? "" }
            Small { text: "원본과 결과를 불러오면 같은 화면에서 비교할 수 있어요." }
            CorvelButton {
                Layout.alignment: Qt.AlignHCenter
                variant: ButtonVariant.Text
                text: "사진 다시 불러오기"
                enabled: !view.model.busy
                onClicked: view.model.reconnect()
            }
        }

        CorvelButton {
            objectName: "quick-first-result"
            Layout.fillWidth: true
            visible: view.project.firstResult ?? false
            variant: ButtonVariant.Outlined
            text: "나의 첫 모습 · 다음 단계"
            enabled: !view.model.busy
            onClicked: view.model.openFirstResult()
        }
        Small {
            objectName: "quick-archive-state"
            text: view.project.archived ? "원본과 결과를 이 기기의 내 결과에 보관했어요." : "사진 보관 상태를 확인해 주세요."
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            CorvelButton {
                objectName: "quick-save"
                variant: ButtonVariant.Outlined
                iconName: view.project.archived ? "check" : "save"
                text: view.project.archived ? "저장 완료" : "내 결과에 저장"
                enabled: !view.model.busy
                onClicked: view.model.saveShown()
            }
            CorvelButton {
                variant: ButtonVariant.Elevated
                iconName: "photo_library"
                text: "다시보기 · 내보내기"
                enabled: !view.model.busy
                onClicked: view.model.openGallery()
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: view.project.filmReady ?? false
        AppText { objectName: "quick-film-ready"; text: "필름이 준비됐어요."; font.weight: Font.Bold }
        CorvelButton {
            variant: ButtonVariant.Text
            iconName: "video_library"
            text: view.project.filmArchived ? "저장 완료 · 다시보기·내보내기" : "내 결과에서 저장 상태 확인"
            enabled: !view.model.busy
            onClicked: view.model.openGallery()
        }
    }
    AppText {
        Layout.fillWidth: true
        visible: text !== ""
        text: view.project.headline ?? ""
        color: Glam.lightGold
        horizontalAlignment: Text.AlignHCenter
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: (view.project.shown ?? "") === "" && !(view.project.filmReady ?? false) && view.project.headline === undefined
        Small { text: "업로드한 원본" }
        Picture { file: view.project.sourceFile ?? "" }
    }

    GlamRimCard {
        Layout.fillWidth: true
        visible: view.project.corrections ?? false
        padding: 16
        ColumnLayout {
            width: parent.width
            AppText { text: "다음 이미지에 반영할 방향"; font.weight: Font.Bold }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: [["fresh", "더 상큼하게"], ["glam", "더 화려하게"], ["natural", "더 자연스럽게"], ["different", "다른 느낌"]]
                    CorvelChip {
                        required property var modelData
                        objectName: "quick-correction-" + modelData[0]
                        text: modelData[1]
                        selected: view.model.correction === modelData[0]
                        enabled: !view.model.busy
                        onClicked: view.model.setCorrection(modelData[0])
                    }
                }
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: view.project.filmStyles ?? false
        spacing: 12

        FilmOptions { visible: view.model.videoOnly; model: view.model }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: view.project.styles ?? []
                Pressable {
                    id: style
                    required property var modelData
                    objectName: "quick-film-" + modelData.style
                    Layout.fillWidth: true
                    Layout.preferredHeight: width * 4 / 3 + 28
                    text: modelData.title
                    enabled: view.project.filmStylesEnabled ?? false
                    onClicked: view.model.setFilm(modelData.style)
                    ContentImage {
                        width: parent.width
                        height: width * 4 / 3
                        reference: style.modelData.poster
                        label: style.modelData.title
                        radius: 14
                    }
                    Rectangle {
                        width: parent.width
                        height: width * 4 / 3
                        radius: 14
                        color: "transparent"
                        border.width: view.model.film === style.modelData.style ? 3 : 0
                        border.color: "#D5ED95"
                    }
                    AppText {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: style.modelData.title
                        font.weight: Font.Bold
                    }
                }
            }
        }

        GlamRimCard {
            id: voice
            objectName: "quick-voice"
            Layout.fillWidth: true
            visible: view.project.voicePanel ?? false
            padding: 16
            Component.onCompleted: view.voiceShown(voice)
            ColumnLayout {
                width: parent.width
                AppText { text: "03 / YOUR VOICE"; color: Glam.lightGold; font.letterSpacing: 2 }
                AppText { text: "목소리까지, 나답게."; font.pixelSize: 24; font.weight: Font.Bold }
                AppText { Layout.fillWidth: true; text: "10초 녹화하거나 녹음 파일을 선택하세요. 하단 제작 메뉴에서 시작할 수 있어요." }
                CorvelCheckBox {
                    objectName: "quick-voice-consent"
                    Layout.fillWidth: true
                    text: "내 음성을 영상에 넣는 데 동의해요."
                    checked: view.model.voiceConsent
                    enabled: !view.model.busy
                    onToggleRequested: value => view.model.setVoiceConsent(value)
                }
                AppText { visible: view.project.audioReady ?? false; text: "내 음성이 준비됐어요."; color: Glam.lightGold }
            }
        }

        GlamRimCard {
            Layout.fillWidth: true
            visible: view.project.advice !== undefined
            padding: 16
            ColumnLayout {
                width: parent.width
                AppText { text: "NEXT TAKE / 10 SEC"; color: Glam.lightGold; font.letterSpacing: 2 }
                AppText { text: "한 가지만 바꿔볼까요?"; font.weight: Font.Bold }
                AppText { Layout.fillWidth: true; text: view.project.advice?.observation ?? "" }
                AppText { Layout.fillWidth: true; text: view.project.advice?.action ?? ""; font.weight: Font.Bold }
                AppText { Layout.fillWidth: true; text: view.project.advice?.phrase ?? "" }
            }
        }

        GlamRimCard {
            Layout.fillWidth: true
            padding: 16
            LookSteps { width: parent.width; steps: view.brief.steps ?? [] }
        }
    }
}
