import QtQuick
import QtQuick.Layouts
import Starvale.QuickStudio
import Starvale.Ui

// Before a project: the photo, the look, the kind of change, the wish, image or film, and the brief's terms.
// Fixed: the studio shows its own texts as written, in every language
ColumnLayout {
    id: setUp

    required property QuickStudioModel model
    readonly property var brief: model.brief
    signal briefShown(Item panel)

    Layout.fillWidth: true
    spacing: 14

    Picture { file: setUp.model.photo; reference: setUp.model.photo === "" ? setUp.model.previewImage : "" }

    AppText {
        objectName: "quick-selected-mood"
        Layout.fillWidth: true
        visible: text !== ""
        text: setUp.model.selectedWish
        color: Glam.lightGold
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: [["rose", "ROSE", "assets/images/idol-archive-30.png"], ["nude", "NUDE", "assets/images/idol-archive-31.png"],
                    ["chic", "CHIC", "assets/images/idol-archive-32.png"]]
            Pressable {
                id: look
                required property var modelData
                objectName: "quick-mood-" + modelData[0]
                Layout.fillWidth: true
                Layout.preferredHeight: width * 4 / 3 + 30
                text: modelData[1]
                enabled: !setUp.model.busy
                onClicked: setUp.model.setMood(modelData[0])
                ContentImage {
                    width: parent.width
                    height: width * 4 / 3
                    reference: look.modelData[2]
                    label: look.modelData[1]
                    radius: 14
                }
                Rectangle {
                    width: parent.width
                    height: width * 4 / 3
                    radius: 14
                    color: "transparent"
                    border.width: setUp.model.mood === look.modelData[0] ? 3 : 0
                    border.color: "#D5ED95"
                }
                AppText {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: look.modelData[1]
                    font.weight: Font.Bold
                    font.letterSpacing: 2
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: [["natural", "자연스럽게"], ["editorial", "화보처럼"], ["fantasy", "판타지 아이돌"]]
            CorvelChip {
                required property var modelData
                objectName: "quick-change-" + modelData[0]
                text: modelData[1]
                selected: setUp.model.change === modelData[0]
                enabled: !setUp.model.busy
                onClicked: setUp.model.setChange(modelData[0])
            }
        }
    }

    CorvelTextField {
        objectName: "quick-wish"
        Layout.fillWidth: true
        label: "원하는 디테일이 있나요? (선택)"
        placeholderText: "예: 로즈 톤, 은은한 눈매, 촉촉한 립"
        limit: 240
        text: setUp.model.wish
        enabled: !setUp.model.busy && !setUp.model.pendingCreate
        onTextEdited: setUp.model.setWish(text)
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8
        CorvelChip {
            objectName: "quick-video-only"
            text: "사진으로 바로 영상"
            selected: setUp.model.videoOnly
            enabled: !setUp.model.busy && !setUp.model.pendingCreate
            onClicked: setUp.model.setVideoOnly(true)
        }
        CorvelChip {
            objectName: "quick-image-first"
            text: "이미지 먼저 만들기"
            selected: !setUp.model.videoOnly
            enabled: !setUp.model.busy && !setUp.model.pendingCreate
            onClicked: setUp.model.setVideoOnly(false)
        }
    }

    FilmOptions { visible: setUp.model.videoOnly; model: setUp.model }

    GlamRimCard {
        id: briefPanel
        objectName: "quick-brief"
        Layout.fillWidth: true
        visible: setUp.brief.notice !== undefined
        padding: 18
        Component.onCompleted: setUp.briefShown(briefPanel)

        ColumnLayout {
            width: parent.width
            spacing: 10
            AppText { Layout.fillWidth: true; text: setUp.brief.notice ?? "" }
            LookSteps { steps: setUp.brief.steps ?? [] }
            CorvelCheckBox {
                objectName: "quick-guidance"
                Layout.fillWidth: true
                text: "표현 방식과 메이크업 안내를 확인했어요."
                checked: setUp.model.guidanceChecked
                enabled: !setUp.model.busy
                onToggleRequested: value => setUp.model.setGuidanceChecked(value)
            }
            CorvelCheckBox {
                objectName: "quick-rights"
                Layout.fillWidth: true
                text: "내 사진이거나 사용 허락을 받은 사진이에요."
                checked: setUp.model.rightsConfirmed
                enabled: !setUp.model.busy
                onToggleRequested: value => setUp.model.setRightsConfirmed(value)
            }
            Divider { Layout.fillWidth: true }
            AppText { text: "제작 방식 선택"; font.weight: Font.Bold }
            AppText {
                Layout.fillWidth: true
                text: setUp.brief.dataLine ?? ""
                color: Theme.colors.mutedText
                font.pixelSize: Theme.sizes.bodySmall
            }
            CorvelCheckBox {
                objectName: "quick-data"
                Layout.fillWidth: true
                text: "기록 활용에 동의하고 무료로 제작하기"
                checked: setUp.model.dataConsent
                enabled: !setUp.model.busy && (setUp.brief.freeAvailable ?? false)
                onToggleRequested: value => setUp.model.setDataConsent(value)
            }
            AppText {
                text: "동의하지 않는 유료 제작은 현재 준비 중입니다."
                color: Theme.colors.mutedText
                font.pixelSize: Theme.sizes.bodySmall
            }
        }
    }
}
