import QtQuick
import QtQuick.Layouts
import Starvale.QuickStudio
import Starvale.Ui

// The photo montage. Its texts are translated; the member's own titles and captions stand as typed.
CorvelScaffold {
    id: page

    required property PhotoStudioModel model
    readonly property var guide: model.guide

    objectName: "photo-studio"
    title: "AUTO CLIP STUDIO"
    Theme.name: "glam"
    actions: [LanguageAction {}]

    GlamBackdrop { anchors.fill: parent }

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 720
        padding: 28
        spacing: 16

        AppText { text: "PHOTO MONTAGE"; color: Glam.lightGold; font.letterSpacing: 3; font.pixelSize: Theme.sizes.labelLarge }
        AppText { Layout.fillWidth: true; text: Lang.tr("사진에 움직임과 텍스트를 더하는 기기 편집입니다."); color: Theme.colors.mutedText }
        AppText { text: "PHOTO → COMPOSE → EXPORT"; color: Theme.colors.mutedText; font.letterSpacing: 2 }
        AppText { Layout.fillWidth: true; text: Lang.tr("사진으로 완성하는 15초"); font.pixelSize: 34; font.weight: Font.Bold }

        BasicCharacterGuide {
            objectName: "montage-message"
            visible: page.model.message !== "" || page.model.busy
            screenId: "photo-montage"
            character: GuideCharacter.Vuv
            announceNew: true
            message: [page.model.message, page.model.busy ? Lang.tr("자료를 준비하고 있습니다.") : ""].filter(line => line !== "")
        }
        CorvelPageGuide {
            visible: page.model.message === "" && !page.model.busy
            pageKey: page.guide.key
            speaker: page.guide.speaker
            koreanText: page.guide.korean
            englishText: page.guide.english
        }

        CorvelGuideTarget {
            Layout.fillWidth: true
            active: page.model.images.length === 0
            CorvelButton {
                objectName: "montage-photos"
                width: parent.width
                role: CorvelActionRole.Upload
                iconName: "add_photo_alternate"
                text: Lang.tr("사진 1~5장 선택")
                enabled: !page.model.busy
                onClicked: page.model.choosePhotos()
            }
        }

        ListView {
            objectName: "montage-strip"
            Layout.fillWidth: true
            Layout.preferredHeight: 210
            visible: page.model.images.length > 0
            orientation: ListView.Horizontal
            spacing: 12
            model: page.model.images
            delegate: ColumnLayout {
                id: tile
                required property string modelData
                required property int index
                width: 120
                spacing: 4
                ContentImage {
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 160
                    reference: tile.modelData
                    label: String(tile.index + 1)
                    fit: PictureFit.Contain
                    radius: 12
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    CorvelIconButton {
                        objectName: "montage-earlier-" + tile.index
                        visible: tile.index > 0
                        iconName: "arrow_back"
                        tooltip: Lang.tr("앞으로")
                        enabled: !page.model.busy
                        onClicked: page.model.move(tile.index, tile.index - 1)
                    }
                    AppText { text: String(tile.index + 1); font.weight: Font.Bold }
                    CorvelIconButton {
                        objectName: "montage-later-" + tile.index
                        visible: tile.index < page.model.images.length - 1
                        iconName: "arrow_forward"
                        tooltip: Lang.tr("뒤로")
                        enabled: !page.model.busy
                        onClicked: page.model.move(tile.index, tile.index + 1)
                    }
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: ["clean", "editorial", "neon"]
                CorvelChip {
                    required property string modelData
                    objectName: "montage-style-" + modelData
                    text: modelData.toUpperCase()
                    selected: page.model.style === modelData
                    enabled: !page.model.busy
                    onClicked: page.model.setStyle(modelData)
                }
            }
        }

        CorvelTextField {
            objectName: "montage-title"
            Layout.fillWidth: true
            label: Lang.tr("제목")
            limit: 80
            text: page.model.title
            enabled: !page.model.busy
            onTextEdited: page.model.setTitle(text)
        }
        CorvelTextArea {
            objectName: "montage-caption"
            Layout.fillWidth: true
            label: Lang.tr("소개 문구")
            limit: 180
            minimumLines: 3
            text: page.model.caption
            enabled: !page.model.busy
            onTextEdited: page.model.setCaption(text)
        }

        Flow {
            Layout.fillWidth: true
            spacing: 10
            CorvelButton {
                objectName: "montage-defaults"
                variant: ButtonVariant.Outlined
                text: Lang.tr("기본 문구 채우기")
                enabled: !page.model.busy
                onClicked: page.model.fillDefaults()
            }
            CorvelButton {
                objectName: "montage-coaching"
                visible: page.model.hasCoaching
                variant: ButtonVariant.Outlined
                text: Lang.tr("저장된 AI 코칭 문구 가져오기")
                enabled: !page.model.busy
                onClicked: coaching.open()

                PopupMenu {
                    id: coaching
                    minimumWidth: 420
                    PopupMenuItem { text: Lang.tr("가져올 코칭 문구 선택"); enabled: false }
                    Repeater {
                        model: coaching.visible ? page.model.coachingSummaries() : []
                        PopupMenuItem {
                            required property string modelData
                            required property int index
                            objectName: "montage-coaching-" + index
                            text: modelData.length > 120 ? modelData.slice(0, 119) + "…" : modelData
                            onTriggered: page.model.useCoaching(index)
                        }
                    }
                }
            }
            CorvelButton {
                objectName: "montage-music"
                variant: ButtonVariant.Outlined
                iconName: "library_music"
                text: page.model.hasAudio ? Lang.tr("음원 바꾸기") : Lang.tr("내 음원 선택 · 선택 사항")
                enabled: !page.model.busy
                onClicked: page.model.chooseMusic()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: page.model.hasAudio
            CorvelCheckBox {
                objectName: "montage-music-accepted"
                Layout.fillWidth: true
                text: Lang.tr("사용 가능한 음원입니다. 15초에 맞춰 반복·자르기에 동의합니다.")
                checked: page.model.musicAccepted
                enabled: !page.model.busy
                onToggleRequested: value => page.model.setMusicAccepted(value)
            }
            CorvelButton {
                objectName: "montage-music-remove"
                variant: ButtonVariant.Text
                text: Lang.tr("음원 제외")
                enabled: !page.model.busy
                onClicked: page.model.removeMusic()
            }
        }

        ProgressLine { Layout.fillWidth: true; visible: page.model.busy }

        CorvelGuideTarget {
            Layout.fillWidth: true
            visible: !page.model.currentPreview
            active: !page.model.busy && page.model.images.length > 0
            CorvelButton {
                objectName: "montage-create"
                width: parent.width
                role: CorvelActionRole.Generate
                text: Lang.tr("15초 미리보기 만들기")
                enabled: !page.model.busy && page.model.images.length > 0
                onClicked: page.model.create()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: page.model.currentPreview
            spacing: 10
            CorvelButton {
                objectName: "montage-preview"
                Layout.fillWidth: true
                variant: ButtonVariant.Outlined
                text: Lang.tr("완성본 미리보기")
                enabled: !page.model.busy
                onClicked: page.model.watchPreview()
            }
            CorvelGuideTarget {
                Layout.fillWidth: true
                visible: !page.model.takeSaved
                active: !page.model.busy
                CorvelButton {
                    objectName: "montage-save"
                    width: parent.width
                    text: Lang.tr("MY에 저장")
                    enabled: !page.model.busy
                    onClicked: page.model.saveResult()
                }
            }
            CorvelButton {
                objectName: "montage-watch-saved"
                Layout.fillWidth: true
                visible: page.model.takeSaved
                text: Lang.tr("완성본 보기 · 다운로드")
                onClicked: page.model.watchSaved()
            }
        }
    }
}
