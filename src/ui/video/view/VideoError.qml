import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Why there is no picture, centred on the video's black.
// Fixed: the player's texts are shown as written in every language
Item {
    id: root

    property string message: "영상을 불러오지 못했습니다."
    property bool canRetry: false
    signal retryRequested

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 8

        Icon { Layout.alignment: Qt.AlignHCenter; name: "videocam_off"; size: 36; color: "#B3FFFFFF" }

        AppText {
            Layout.fillWidth: true
            text: root.message
            color: "white"
            font.pixelSize: Theme.sizes.bodyLarge
            horizontalAlignment: Text.AlignHCenter
        }

        CorvelButton {
            objectName: "corvel-video-retry"
            Layout.alignment: Qt.AlignHCenter
            visible: root.canRetry
            role: CorvelActionRole.Guide
            iconName: "refresh"
            text: "다시 시도"
            onClicked: root.retryRequested()
        }
    }
}
