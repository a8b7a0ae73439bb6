import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// A complete conversation: the debut photos, and the buttons that make them.
ColumnLayout {
    id: finish

    required property CoachEngineModel model

    Layout.fillWidth: true
    spacing: 12

    ChatBubble {
        kind: "vevu"
        speaker: "VEVU"
        portrait: "assets/images/vevu_gold_3d.png"
        text: Lang.koEn("다 모였어요. 이걸로 내 데뷔 화보 만들어 볼까요?", "All set. Shall we make your debut photo with this?")
    }

    Repeater {
        model: finish.model.images

        delegate: ColumnLayout {
            id: image

            required property var row

            Layout.fillWidth: true
            spacing: 8

            MediaBox {
                id: media
                objectName: "coach-image-" + image.row.mediaId
                visible: image.row.state !== "attention"
                model: finish.model
                mediaId: image.row.state === "completed" ? image.row.mediaId : ""
            }
            CorvelButton {
                objectName: "coach-save-" + image.row.mediaId
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                visible: image.row.state === "completed"
                variant: ButtonVariant.Outlined
                iconName: "download"
                text: Lang.koEn("내 기기에 저장 · 720", "Save to device · 720")
                enabled: image.row.ready
                onClicked: finish.model.save(image.row.mediaId)
            }
            AppText {
                Layout.fillWidth: true
                visible: image.row.state === "attention"
                text: Lang.koEn("화보를 만들지 못했어요. 포인트는 돌려드렸어요.", "Could not make the photo. Points were returned.")
                color: Glam.lightGold
                wrapMode: Text.Wrap
            }
        }
    }

    CorvelButton {
        objectName: "coach-photo"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        role: CorvelActionRole.Upload
        iconName: "face"
        text: finish.model.facePhotoChosen ? Lang.koEn("사진 바꾸기", "Change photo")
                                           : Lang.koEn("내 얼굴로 만들기 (선택)", "Use my face (optional)")
        enabled: !finish.model.busy
        onClicked: finish.model.pickPhoto()
    }
    GlamJellyButton {
        objectName: "coach-free-image"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 480
        label: Lang.koEn("내 데뷔 화보 만들기 · 무료 (오늘 " + finish.model.freeRemaining + "회)",
                         "Make my debut photo · free (" + finish.model.freeRemaining + " left today)")
        onClicked: if (!finish.model.busy) finish.model.makeImage("free")
    }
    CorvelButton {
        objectName: "coach-paid-image"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        role: CorvelActionRole.Generate
        text: Lang.koEn("고화질로 만들기 · " + finish.model.paidPoints + "P", "High quality · " + finish.model.paidPoints + "P")
        enabled: !finish.model.busy
        onClicked: finish.model.makeImage("paid")
    }
    CorvelButton {
        objectName: "coach-video-soon"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        variant: ButtonVariant.Text
        text: Lang.koEn("내 화보로 영상 만들기 · COMING SOON", "Make a video from my photo · COMING SOON")
        onClicked: finish.model.announceVideo()
    }
}
