import QtQuick
import Starvale.Creation
import Starvale.Ui

// What has happened last, and the two things to do with the image.
Column {
    id: actions

    required property SelectedImageResultModel model

    spacing: 14

    CreationBox {
        width: actions.width
        height: Math.max(84, status.implicitHeight + 32)

        AppText {
            id: status
            objectName: "result-status"
            anchors { left: parent.left; right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }
            text: actions.model.status
            color: "white"
            font.pixelSize: 18
            Accessible.role: Accessible.AlertMessage
        }
    }

    ResultActionButton {
        objectName: "result-save-image"
        width: actions.width
        enabled: !actions.model.busy
        iconName: "download"
        text: Lang.koEn("저장", "Save")
        subtitle: Lang.koEn("이 사진을 내 컴퓨터에 저장", "Save this photo to my computer")
        onClicked: actions.model.save()
    }

    ResultActionButton {
        objectName: "result-create-video"
        width: actions.width
        enabled: !actions.model.busy
        primary: true
        iconName: "movie"
        text: Lang.koEn("영상", "Film")
        subtitle: Lang.koEn("이 사진으로 영상 만들기", "Make a film from this photo")
        onClicked: actions.model.video()
    }
}
