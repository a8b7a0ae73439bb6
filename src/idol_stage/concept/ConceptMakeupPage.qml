import QtQuick
import QtQuick.Layouts
import Starvale.IdolStage
import Starvale.Ui

// "메이크업 다이어리": the picture to preview, its camera, and the way into the beauty studio.
GlamInfographicBackdrop {
    id: root

    required property ConceptMakeupModel model
    readonly property bool hasPhoto: model.photo !== ""

    objectName: "concept-makeup-page"
    image: model.backdrop || "assets/images/concept-makeup-atmosphere.png"

    component Tile: Pressable {
        property bool outlined

        width: 96
        height: 136
        radius: 12
        borderWidth: 2
        borderColor: outlined ? "#FF9CFF8A" : "#33FFFFFF"
        ScreenReader.checkable: true
        ScreenReader.checked: outlined
    }

    Theme.name: "glam"

    GlamAppBar {
        id: bar
        z: 1
        title: Lang.tr("메이크업 다이어리")
        actions: [LanguageAction {}]
    }

    PcSplitBody {
        anchors.fill: parent
        anchors.topMargin: bar.height
        mainKey: "makeup-diary-scroll"
        mainLeft: true
        clearsGuideTab: true

        ScreenHost { screen: root.model.selectionButton; Layout.fillWidth: true }

        AppText {
            text: Lang.tr("선택한 이미지")
            color: Glam.lightGold
            font.pixelSize: Theme.sizes.titleLarge
            font.weight: Font.Bold
        }

        Flickable {
            objectName: "diary-tiles"
            visible: root.hasPhoto || root.model.references.length > 0
            clip: true
            contentWidth: tiles.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.preferredHeight: tiles.height

            Row {
                id: tiles
                spacing: 10

                Column {
                    visible: root.hasPhoto
                    spacing: 4

                    Tile {
                        objectName: "diary-my-photo"
                        text: Lang.tr("내 사진")
                        outlined: !root.model.usesReference
                        onClicked: root.model.useMyPhoto()

                        PortraitPreview { anchors.fill: parent; anchors.margins: 3; file: root.model.photo }
                    }
                    AppText {
                        width: 96
                        horizontalAlignment: Text.AlignHCenter
                        text: Lang.tr("내 사진")
                        color: Brand.ivory
                        font.pixelSize: Theme.sizes.labelMedium
                    }
                }

                Repeater {
                    model: root.model.references

                    Tile {
                        id: reference

                        required property var modelData

                        objectName: "diary-reference-" + modelData.id
                        text: modelData.label
                        outlined: modelData.outlined
                        onClicked: root.model.useReference(modelData.id)

                        PortraitPreview { anchors.fill: parent; anchors.margins: 3; imageRef: reference.modelData.imageRef }
                    }
                }
            }
        }

        BasicCharacterGuide {
            screenId: "makeup-plan-error"
            character: GuideCharacter.Vuv
            message: root.model.error
            Layout.fillWidth: true
        }

        CorvelPageGuide {
            visible: !root.hasPhoto
            pageKey: "idol-plan-photo"
            koreanText: "‘사진 선택’에서 메이크업할 내 사진을 고르세요. 얼굴이 잘 보이는 사진이면 구도를 확인하기 쉬워요."
            englishText: "Tap Choose photo and pick your portrait. A clearly visible face makes framing easier."
            Layout.fillWidth: true
        }
        CorvelPageGuide {
            visible: root.hasPhoto
            pageKey: "idol-plan-next"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "아래 미리보기로 사진과 구도를 확인하세요. ‘MAKEUP DIARY’를 누르면 이 사진을 가지고 메이크업을 준비해요."
            englishText: "Check your photo and framing below. Tap MAKEUP DIARY to continue with this portrait."
            Layout.fillWidth: true
        }

        CorvelGuideTarget {
            active: !root.hasPhoto

            CorvelButton {
                objectName: "diary-choose-photo"
                variant: ButtonVariant.Outlined
                iconName: "add_photo_alternate"
                text: Lang.tr(root.hasPhoto ? "사진 변경" : "사진 선택")
                onClicked: root.model.choosePhoto()
            }
        }

        ScreenHost { route: "ptz-entry-button"; Layout.fillWidth: true }

        AppText {
            objectName: "diary-wish"
            visible: root.model.wish !== ""
            text: root.model.wish
            color: Brand.ivory
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // The whole photo at 16:9, before its framing is reviewed.
        Item {
            visible: root.hasPhoto
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(760, width) * 9 / 16

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(760, parent.width)
                height: parent.height
                radius: 14
                color: "#99000000"
                border.color: "#33FFFFFF"

                PortraitPreview {
                    objectName: "diary-photo-preview"
                    anchors.fill: parent
                    anchors.margins: 1
                    file: root.model.photo
                    showUnreviewedNote: true
                }
            }
        }

        CorvelGuideTarget {
            active: root.hasPhoto
            Layout.fillWidth: true

            CorvelButton {
                objectName: "concept-makeup-policy"
                width: parent.width
                text: "MAKEUP DIARY"
                onClicked: root.model.enterDiary()
            }
        }

        side: [
            AfterFirstFrame {
                Layout.fillWidth: true
                Layout.preferredHeight: item ? item.implicitHeight : 640

                ScreenHost { objectName: "makeup-composition-preview"; screen: root.model.picker }
            }
        ]
    }
}
