import QtQuick
import Starvale.Ui

// Asks for the height that its width and the video's shape give; in a box of another shape it stands centred.
// Fixed: the player's texts are shown as written in every language
Item {
    id: root

    required property VideoFrameModel model

    implicitWidth: 640
    implicitHeight: width / model.aspectRatio

    Rectangle {
        objectName: "corvel-video-frame"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height * root.model.aspectRatio)
        height: width / root.model.aspectRatio
        color: "black"

        VideoPoster { anchors.fill: parent; visible: !root.model.picture; reference: root.model.poster }
        VideoView { anchors.fill: parent; visible: !!player; player: root.model.picture }
        Spinner { anchors.centerIn: parent; visible: root.model.overlay === VideoFrameModel.Waiting }

        CorvelIconButton {
            objectName: "corvel-video-open"
            anchors.centerIn: parent
            visible: root.model.overlay === VideoFrameModel.Play
            enabled: !root.model.lent
            role: CorvelActionRole.Navigation
            iconName: "play_arrow"
            iconSize: 44
            minimumWidth: 60
            minimumHeight: 60
            radius: 30
            color: "#B3120A18"
            borderColor: "#CCFFFFFF"
            tooltip: "전체 화면 재생"
            onClicked: root.model.openFullScreen()
        }

        VideoError {
            anchors.fill: parent
            visible: root.model.overlay === VideoFrameModel.Error
            canRetry: root.model.canRetry
            onRetryRequested: root.model.retry()
        }

        GlamVideoDownloadGate {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            visible: root.model.overlay === VideoFrameModel.Download
            sizeText: root.model.downloadSize
            onClicked: root.model.download()
        }
    }
}
