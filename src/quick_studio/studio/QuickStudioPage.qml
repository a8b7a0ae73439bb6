import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.QuickStudio
import Starvale.Ui

// Fixed: most of its texts are Korean in every language, as the studio shows them; the guides and the main button choose their own.
CorvelScaffold {
    id: page

    required property QuickStudioModel model

    objectName: "quick-studio"
    title: page.model.content === QuickStudioModel.Studio ? "Glimra" : ""
    Theme.name: "beauty"
    actions: [
        CorvelIconButton {
            objectName: "quick-gallery-icon"
            visible: page.model.content === QuickStudioModel.Studio
            iconName: "photo_library"
            tooltip: "내 결과 · 다시보기"
            enabled: page.model.sameUser
            onClicked: page.model.openGallery()
        },
        CorvelIconButton {
            objectName: "quick-reconnect"
            visible: page.model.content === QuickStudioModel.Studio
            iconName: "refresh"
            tooltip: "다시 연결"
            enabled: !page.model.busy
            onClicked: page.model.reconnect()
        },
        LanguageAction {}
    ]

    // The scene composition and the casting hub are whole pages, bar and all.
    ScreenHost {
        parent: page
        anchors.fill: parent
        z: 2
        visible: page.model.content !== QuickStudioModel.Studio
        screen: page.model.embedded
    }

    Loader {
        anchors.fill: parent
        active: page.model.content === QuickStudioModel.Studio
        sourceComponent: studio
    }

    Component {
        id: studio

        Item {
            GlamBackdrop { anchors.fill: parent }

            ScrollColumn {
                id: column
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: actionBar.top }
                maximumWidth: 580
                padding: 24
                spacing: 14

                ScreenHost { Layout.fillWidth: true; route: "reference-selection" }

                CorvelNotice {
                    visible: !page.model.sameUser
                    title: "이어서 만들어 볼까요?"
                    body: "계정을 연결하면 내 제작 기록으로 돌아옵니다."
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: page.model.sameUser
                    spacing: 14

                    AppText {
                        text: page.model.eyebrow
                        color: Glam.lightGold
                        font.letterSpacing: 3
                        font.pixelSize: Theme.sizes.labelLarge
                    }
                    AppText {
                        Layout.fillWidth: true
                        text: page.model.headline
                        font.pixelSize: 34
                        font.weight: Font.Bold
                    }

                    CorvelPageGuide {
                        visible: page.model.pageGuide.korean !== undefined
                        pageKey: "quick-status"
                        speaker: page.model.pageGuide.speaker ?? CorvelGuideSpeaker.Vevu
                        koreanText: page.model.pageGuide.korean ?? ""
                        englishText: page.model.pageGuide.english ?? ""
                    }
                    BasicCharacterGuide {
                        visible: page.model.pageGuide.korean === undefined
                        screenId: "quick-status"
                        character: GuideCharacter.Vuv
                        announceNew: page.model.announce
                        message: page.model.statusLines
                    }

                    CorvelButton {
                        objectName: "quick-open-gallery"
                        Layout.fillWidth: true
                        variant: ButtonVariant.Outlined
                        iconName: "photo_library"
                        text: "내 결과 · 저장한 사진 다시보기"
                        onClicked: page.model.openGallery()
                    }

                    ProgressLine { Layout.fillWidth: true; visible: page.model.busy }

                    Loader {
                        Layout.fillWidth: true
                        active: page.model.area === QuickStudioModel.Preview
                        visible: active
                        sourceComponent: Picture { reference: page.model.previewImage }
                    }
                    Loader {
                        Layout.fillWidth: true
                        active: page.model.area === QuickStudioModel.Setup
                        visible: active
                        sourceComponent: SetUp { model: page.model; onBriefShown: panel => column.briefPanel = panel }
                    }
                    Loader {
                        Layout.fillWidth: true
                        active: page.model.area === QuickStudioModel.Project
                        visible: active
                        sourceComponent: ProjectView { model: page.model; onVoiceShown: panel => column.voicePanel = panel }
                    }

                    OfficialSiteLinks { Layout.fillWidth: true }
                }

                property Item briefPanel
                property Item voicePanel

                Connections {
                    target: page.model
                    function onReveal(panel) {
                        const item = panel === "brief" ? column.briefPanel : column.voicePanel
                        if (item)
                            column.reveal(item)
                    }
                }
            }

            StudioBar {
                id: actionBar
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                model: page.model
            }
        }
    }
}
