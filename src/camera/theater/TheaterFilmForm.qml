import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

// The member's own film: image, template with caption and length, consent; then the job and the history.
// Fixed: the theater page shows its texts as written
ColumnLayout {
    id: form

    required property TemplateH3Model model

    spacing: 12

    component Step: AppText {
        Layout.fillWidth: true
        Layout.topMargin: 8
        color: Glam.lightGold
        font.pixelSize: 17
        font.weight: Font.Bold
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
    }

    // Side by side on a wide page, so that the template cards keep a banner's proportions. Placed by hand:
    // a layout would feed the columns' own widths back into the choice.
    Item {
        id: steps

        readonly property bool wide: form.width >= 900
        readonly property real columnWidth: wide ? (width - 24) / 2 : width

        Layout.fillWidth: true
        implicitHeight: wide ? Math.max(imageStep.implicitHeight, templateStep.implicitHeight)
                             : imageStep.implicitHeight + 12 + templateStep.implicitHeight

        ColumnLayout {
            id: imageStep
            width: steps.columnWidth
            height: implicitHeight
            spacing: 12

            Step { text: "1. 영상에 사용할 이미지" }

            ListView {
                objectName: "template-photos"
                Layout.fillWidth: true
                Layout.preferredHeight: 160
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: form.model.photos

                delegate: Pressable {
                    id: tile

                    required property var modelData
                    required property int index

                    objectName: "template-photo-" + index
                    text: modelData.title
                    width: 112
                    height: 160
                    radius: 12
                    borderWidth: modelData.selected ? 3 : 1
                    borderColor: modelData.selected ? Glam.lightGold : "#55FFFFFF"
                    hoverEffect: false
                    Accessible.checkable: true
                    Accessible.checked: modelData.selected
                    onClicked: form.model.pickStrip(index)

                    IdolStageImage {
                        anchors.fill: parent
                        anchors.margins: tile.borderWidth
                        radius: 10
                        reference: tile.modelData.image
                        fit: PictureFit.Cover
                        Accessible.ignored: true
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                CorvelButton {
                    objectName: "template-upload"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    role: CorvelActionRole.Upload
                    iconName: "photo_library"
                    text: "사진 업로드"
                    enabled: !form.model.locked
                    onClicked: form.model.upload()
                }
                CorvelButton {
                    objectName: "template-camera"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    role: CorvelActionRole.Upload
                    variant: ButtonVariant.Outlined
                    iconName: "photo_camera"
                    text: "사진 촬영"
                    enabled: !form.model.locked
                    onClicked: form.model.shoot()
                }
            }

            Rectangle {
                objectName: "template-photo-preview"
                visible: form.model.photo !== ""
                Layout.fillWidth: true
                Layout.preferredHeight: 180
                radius: 14
                color: "#33000000"

                IdolStageImage {
                    anchors.fill: parent
                    anchors.margins: 6
                    visible: form.model.photoIsStage
                    reference: form.model.photoIsStage ? form.model.photo : ""
                    fit: PictureFit.Contain
                    label: "영상에 사용할 이미지"
                }
                ContentImage {
                    anchors.fill: parent
                    anchors.margins: 6
                    visible: !form.model.photoIsStage
                    reference: form.model.photoIsStage ? "" : form.model.photo
                    fit: PictureFit.Contain
                    label: "영상에 사용할 이미지"
                }
            }
            CorvelTextField {
                objectName: "template-caption"
                Layout.fillWidth: true
                label: "영상에 넣을 문구"
                helperText: "글리치 효과로 등장하는 타이틀"
                limit: 40
                text: form.model.caption
                enabled: !form.model.locked
                onTextEdited: form.model.caption = text
            }

            Flow {
                objectName: "template-lengths"
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: [5, 10, 15]

                    CorvelChip {
                        required property int modelData

                        objectName: "template-seconds-" + modelData
                        text: modelData + "초"
                        selected: form.model.seconds === modelData
                        enabled: !form.model.locked && modelData <= form.model.maxSeconds
                        onClicked: form.model.selectSeconds(modelData)
                    }
                }
            }

            CorvelCheckBox {
                objectName: "template-consent"
                Layout.fillWidth: true
                text: "사용 권한이 있는 사진이며 AI 영상 제작에 동의합니다."
                checked: form.model.consent
                enabled: !form.model.locked
                onToggleRequested: value => form.model.consent = value === true
            }
        }

        ColumnLayout {
            id: templateStep
            x: steps.wide ? steps.columnWidth + 24 : 0
            y: steps.wide ? 0 : imageStep.implicitHeight + 12
            width: steps.columnWidth
            height: implicitHeight
            spacing: 12

            Step { text: "2. 템플릿 선택" }

            Repeater {
                model: form.model.templates

                TheaterTemplateCard {
                    required property var modelData

                    Layout.topMargin: 8
                    entry: modelData
                    bannerHeight: form.model.bannerHeight(modelData.id, templateStep.width)
                    locked: form.model.locked
                    onChosen: form.model.selectTemplate(modelData.id)
                    onSample: form.model.openSample(modelData.id)
                }
            }

        }
    }

    AppText {
        objectName: "template-catalog-message"
        Layout.fillWidth: true
        visible: text !== ""
        text: form.model.catalogMessage
        color: Glam.muted
        wrapMode: Text.Wrap
    }
    AppText {
        objectName: "template-error"
        Layout.fillWidth: true
        visible: text !== ""
        text: form.model.error
        color: "#FFFF9A4D"
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
    }
    AppText {
        objectName: "template-status"
        Layout.fillWidth: true
        visible: text !== ""
        text: form.model.status
        color: Glam.lightGold
        font.pixelSize: 15
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }

    ProgressLine { visible: form.model.active; Layout.fillWidth: true }
    CorvelButton {
        objectName: "template-check"
        visible: form.model.active
        Layout.fillWidth: true
        role: CorvelActionRole.Navigation
        variant: ButtonVariant.Outlined
        text: "현재 작업 확인"
        enabled: !form.model.busy
        onClicked: form.model.check()
    }

    CorvelButton {
        objectName: "template-watch"
        visible: form.model.watchable
        Layout.fillWidth: true
        role: CorvelActionRole.Navigation
        iconName: "play_arrow"
        text: "영상 보기"
        onClicked: form.model.watch()
    }
    ScreenHost {
        visible: form.model.completed && form.model.saveButton !== null
        Layout.fillWidth: true
        screen: form.model.saveButton
    }

    GlamJellyButton {
        objectName: "template-generate"
        visible: !form.model.active && !form.model.holdsRequest
        Layout.fillWidth: true
        label: form.model.busy ? "준비 중…" : "동영상 만들기"
        enabled: form.model.canCreate
        onClicked: form.model.make()
    }
    CorvelButton {
        objectName: "template-another"
        visible: form.model.holdsRequest && !form.model.active
        Layout.fillWidth: true
        role: CorvelActionRole.Guide
        text: "다른 템플릿으로 만들기"
        onClicked: form.model.another()
    }

    Step {
        visible: form.model.history.length > 0
        text: "이전에 만든 영상"
    }
    Repeater {
        model: form.model.history

        ListTile {
            required property string modelData
            required property int index

            objectName: "template-history-" + index
            Layout.fillWidth: true
            title: modelData
            iconName: "play_circle"
            onClicked: form.model.watchHistory(index)
        }
    }
}
