import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

// What the selected camera shows. Its texts are Korean in every language.
Rectangle {
    id: cell

    required property CameraPickerSession session

    radius: 14
    color: "#E6101014"
    border.color: "#4DFFFFFF"
    border.width: 1
    clip: true

    ContentImage {
        objectName: "camera-still"
        anchors.fill: parent
        anchors.margins: 2
        visible: cell.session.cell === "still"
        reference: cell.session.cell === "still" ? cell.session.stillFile : ""
        fit: PictureFit.Contain
    }
    PortraitPreview {
        anchors.fill: parent
        anchors.margins: 2
        visible: cell.session.cell === "source"
        file: cell.session.photo
        imageRef: cell.session.photo === "" ? cell.session.imageRef : ""
    }
    Icon {
        anchors.centerIn: parent
        visible: cell.session.cell === "icon"
        name: "photo_camera"
        size: 40
        color: Glam.muted
    }
    ProgressLine {
        anchors.centerIn: parent
        width: parent.width * 0.6
        visible: cell.session.cell === "loading"
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 32
        visible: cell.session.cell === "progress"
        spacing: 8

        ProgressLine { Layout.fillWidth: true }
        AppText {
            objectName: "camera-progress"
            text: cell.session.cellText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
    AppText {
        objectName: "camera-cell-text"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: cell.session.cell === "text"
        text: cell.session.cellText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Pressable {
        id: login
        objectName: "camera-login"
        anchors.fill: parent
        visible: cell.session.cell === "login"
        text: "로그인 후 카메라를 선택해 주세요." // Fixed: the cell's texts read as written in every language
        hoverEffect: false
        onClicked: cell.session.signIn()

        AppText {
            anchors.fill: parent
            text: login.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
    }
}
