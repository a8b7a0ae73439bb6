import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// The editor's controls: the choice of clip, the window's preview and controls, the prompt, the sound,
// the draft and the finished edit.
ColumnLayout {
    id: form

    required property VideoEditModel model

    spacing: 12

    ScreenHost {
        visible: !form.model.hasReferences
        Layout.fillWidth: true
        screen: form.model.selectionButton
    }

    GlamHeadline {
        Layout.fillWidth: true
        badge: "FILM DRAFT"
        title: Lang.koEn("내 영상, 원하는 장면으로", "Your clip. Your direction.")
    }

    BasicCharacterGuide {
        objectName: "video-edit-message"
        Layout.fillWidth: true
        screenId: "video-edit-status"
        character: GuideCharacter.Vuv
        message: form.model.message
        announceNew: true
    }
    CorvelPageGuide {
        visible: form.model.message === "" && form.model.guide === "ready"
        speaker: CorvelGuideSpeaker.Partner
        pageKey: "edit-film-ready"
        koreanText: "완료된 영상이 있어요. 아래 ‘완성 영상 저장·보기’를 눌러 확인하세요."
        englishText: "Your edited film is ready. Use Save and view result below to open it."
    }
    CorvelPageGuide {
        visible: form.model.message === "" && form.model.guide === "source"
        speaker: CorvelGuideSpeaker.Partner
        pageKey: "edit-film-source"
        koreanText: "‘내 영상 선택’에서 편집할 영상을 고르세요. 불러온 영상에서 원하는 구간을 재생하고 편집할 내용을 적을 수 있어요."
        englishText: "Tap Choose my video. Once it loads here, preview the section you want and describe your edits."
    }
    CorvelPageGuide {
        visible: form.model.message === "" && form.model.guide === "draft"
        speaker: CorvelGuideSpeaker.Partner
        pageKey: "edit-film-draft"
        koreanText: "원하는 구간과 원음 유지 여부를 정하고 바꿀 내용을 적으세요. ‘편집 초안 저장’으로 보관할 수 있어요. 새 영상 제작은 현재 준비 중이에요."
        englishText: "Choose a section, decide whether to keep its audio, and describe your changes. Save your editing draft here. New video generation is currently unavailable."
    }

    CorvelGuideTarget {
        Layout.fillWidth: true
        active: !form.model.busy && !form.model.hasSource

        CorvelButton {
            objectName: "video-edit-select"
            role: CorvelActionRole.Upload
            iconName: "video_library"
            text: form.model.hasSource ? Lang.koEn("영상 바꾸기", "Change video") : Lang.koEn("내 영상 선택", "Choose my video")
            enabled: !form.model.busy
            onClicked: form.model.selectVideo()
        }
    }

    ColumnLayout {
        visible: form.model.player !== null
        Layout.fillWidth: true
        spacing: 10

        Rectangle {
            objectName: "video-edit-preview"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: Math.min(320, form.width / Math.max(0.1, view.aspectRatio))
            Layout.preferredWidth: Layout.preferredHeight * view.aspectRatio
            radius: 14
            color: "black"
            clip: true

            VideoView {
                id: view
                anchors.fill: parent
                player: form.model.player
            }
            AppText {
                objectName: "video-edit-caption"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                visible: text !== ""
                text: form.model.captionText
                color: "white"
                style: Text.Outline
                styleColor: "#CC000000"
                font.pixelSize: 16
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            CorvelIconButton {
                objectName: "video-edit-play"
                iconName: form.model.player && form.model.player.playing ? "pause" : "play_arrow"
                tooltip: Lang.koEn("구간 미리보기", "Preview selection")
                onClicked: form.model.togglePreview()
            }
            AppText {
                objectName: "video-edit-time"
                Layout.fillWidth: true
                text: form.model.timeText
                color: Glam.muted
            }
        }
        AppText {
            objectName: "video-edit-window"
            Layout.fillWidth: true
            text: form.model.windowText
            color: Glam.lightGold
            font.pixelSize: 15
            font.weight: Font.Bold
        }
        CorvelSlider {
            objectName: "video-edit-start"
            visible: form.model.showsSlider
            Layout.fillWidth: true
            from: 0
            to: Math.max(0, form.model.durationSeconds - form.model.seconds)
            stepSize: 0.1
            value: form.model.startSeconds
            enabled: !form.model.busy
            label: Lang.koEn("구간 시작", "Section start")
            valueText: form.model.startSeconds.toFixed(1) + " s"
            onMoved: form.model.moveStart(value)
        }
        CorvelDropdown {
            objectName: "video-edit-length"
            Layout.fillWidth: true
            label: Lang.koEn("편집 길이", "Clip length")
            model: form.model.lengths
            textRole: "label"
            currentIndex: form.model.seconds - 4
            enabled: !form.model.busy
            onActivated: index => form.model.chooseLength(index + 4)
        }
    }

    AppText {
        Layout.fillWidth: true
        text: Lang.koEn("어떻게 바꿀까요?", "What would you like to change?")
        color: Glam.lightGold
        font.pixelSize: 15
        font.weight: Font.Bold
    }
    CorvelTextArea {
        objectName: "video-edit-prompt"
        Layout.fillWidth: true
        minimumLines: 3
        limit: 2000
        placeholderText: Lang.koEn("조명을 부드럽게 하고 배경을 스튜디오로. 인물과 동작은 그대로.",
                                   "Softer light and a studio background. Keep the person and movement unchanged.")
        text: form.model.prompt
        enabled: !form.model.busy
        onTextEdited: form.model.prompt = text
    }
    CorvelSwitch {
        objectName: "video-edit-audio"
        Layout.fillWidth: true
        text: Lang.koEn("선택 구간의 원음 유지", "Keep original audio")
        checked: form.model.preserveAudio
        enabled: !form.model.busy
        onToggleRequested: value => form.model.preserveAudio = value
    }

    CorvelGuideTarget {
        Layout.fillWidth: true
        active: !form.model.busy && form.model.hasSource && !form.model.succeeded

        CorvelButton {
            objectName: "video-edit-draft"
            role: CorvelActionRole.Guide
            iconName: "bookmark"
            text: Lang.koEn("편집 초안 저장", "Save editing draft")
            enabled: !form.model.busy
            onClicked: form.model.keepDraft()
        }
    }
    CorvelButton {
        objectName: "video-edit-submit"
        Layout.fillWidth: true
        role: CorvelActionRole.Generate
        text: Lang.koEn("영상 만들기 · 준비 중", "Create video · unavailable")
        enabled: false
    }
    CorvelButton {
        objectName: "video-edit-result"
        visible: form.model.succeeded
        Layout.fillWidth: true
        role: CorvelActionRole.Guide
        iconName: "play_circle"
        text: Lang.koEn("완성 영상 저장·보기", "Save and view result")
        enabled: !form.model.busy
        onClicked: form.model.saveAndView()
    }
    ProgressLine { visible: form.model.busy; Layout.fillWidth: true }
}
