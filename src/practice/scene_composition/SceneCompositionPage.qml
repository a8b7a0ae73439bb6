import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// The chosen scene beside the member's photo; a finished composition once the service holds one.
CorvelScaffold {
    id: page

    required property SceneCompositionModel model

    component Frame: Item {
        property string caption
        default property alias content: holder.data
        Layout.fillWidth: true
        Layout.preferredHeight: width * 4 / 3 + 30
        Rectangle {
            id: holder
            width: parent.width
            height: width * 4 / 3
            radius: 18
            clip: true
            color: Qt.rgba(1, 1, 1, 0.06)
            border.color: Qt.rgba(1, 1, 1, 0.14)
        }
        AppText {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lang.tr(parent.caption)
            color: Glam.lightGold
        }
    }

    objectName: "scene-composition"
    title: page.model.sameOwner ? "GLIMRA" : ""
    Theme.name: "glam"
    actions: [LanguageAction { visible: page.model.sameOwner }]

    GlamBackdrop { anchors.fill: parent }

    AppText {
        anchors.centerIn: parent
        visible: !page.model.sameOwner
        text: Lang.tr("이미지를 보려면 같은 계정으로 다시 열어 주세요.")
    }

    ScrollColumn {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: createButton.top }
        visible: page.model.sameOwner
        maximumWidth: 760
        padding: 24
        spacing: 14

        ScreenHost { Layout.fillWidth: true; route: "reference-selection" }

        CorvelPageGuide {
            visible: page.model.message === "" && !page.model.busy && page.model.resultFile === ""
            pageKey: "scene-source"
            speaker: CorvelGuideSpeaker.Vevu
            koreanText: page.model.photo === ""
                ? "왼쪽은 선택한 장면이에요. 오른쪽 ‘내 사진’을 눌러 갤러리에서 얼굴이 잘 보이는 사진을 고르세요."
                : "두 사진을 확인하세요. ‘이 장면으로 만들기’를 누르면 사진이 서버로 전송되고 장면과 함께 확인돼요."
            englishText: page.model.photo === ""
                ? "Your chosen scene is on the left. Tap My photo on the right and choose a clear portrait from your gallery."
                : "Check both photos. The scene button sends your photo to the server to check it against your chosen scene."
        }
        CorvelPageGuide {
            visible: page.model.resultFile !== ""
            pageKey: "scene-result"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "아래에서 완성된 사진을 확인하세요. 이 사진으로 계속하려면 ‘메이크업으로’를 눌러주세요."
            englishText: "Review the finished photo below. Tap the makeup button to continue using this image."
        }
        BasicCharacterGuide {
            objectName: "scene-message"
            visible: page.model.message !== ""
            screenId: "scene-composition"
            character: GuideCharacter.Vuv
            announceNew: true
            message: page.model.message
            CorvelIconButton {
                objectName: "scene-retry"
                iconName: "refresh"
                tooltip: Lang.tr("다시 확인하기")
                enabled: !page.model.busy
                onClicked: page.model.retry()
            }
        }

        OfficialSiteLinks { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Frame {
                caption: QT_TR_NOOP("선택한 장면")
                IdolStageImage { anchors.fill: parent; reference: page.model.sceneSource; radius: 18 }
            }
            Frame {
                caption: QT_TR_NOOP("내 사진")
                CorvelGuideTarget {
                    anchors.fill: parent
                    active: page.model.photo === "" && !page.model.busy
                    Pressable {
                        objectName: "scene-photo"
                        width: parent.width
                        height: parent.height
                        // The photo fills its frame as the scene beside it does; the lift may overflow.
                        reserveSpace: false
                        radius: 18
                        text: Lang.tr("내 사진")
                        enabled: !page.model.busy && page.model.sameOwner
                        onClicked: page.model.pickPhoto()
                        ContentImage {
                            anchors.fill: parent
                            visible: page.model.photo !== ""
                            reference: page.model.photo === "" ? "" : page.model.photo
                            label: Lang.tr("내 사진")
                            fit: PictureFit.Cover
                            radius: 18
                        }
                        Icon {
                            anchors.centerIn: parent
                            visible: page.model.photo === ""
                            name: "add_a_photo"
                            size: 48
                            color: Glam.lightGold
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: page.model.resultFile !== ""
            AppText { text: Lang.tr("합성 결과"); color: Glam.lightGold; font.weight: Font.Bold }
            ContentImage {
                objectName: "scene-result"
                Layout.fillWidth: true
                Layout.preferredHeight: 420
                reference: page.model.resultFile === "" ? "" : page.model.resultFile
                label: Lang.tr("합성 결과")
                fit: PictureFit.Contain
                radius: 16
            }
            GlamJellyButton {
                objectName: "scene-makeup"
                Layout.alignment: Qt.AlignHCenter
                label: Lang.tr("메이크업으로")
                onClicked: page.model.continueToMakeup()
            }
        }
    }

    GlamJellyButton {
        id: createButton
        objectName: "scene-create"
        anchors { bottom: parent.bottom; bottomMargin: 20; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 48, 520)
        visible: page.model.sameOwner && page.model.resultFile === ""
        label: Lang.tr("이 장면으로 만들기")
        enabled: !page.model.busy && page.model.sameOwner
        onClicked: page.model.create()
    }
}
