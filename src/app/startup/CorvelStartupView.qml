import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The branded waiting screen of the gate and of the boot page. With an error and a retry text it offers a retry.
Rectangle {
    id: root

    property string waitingText
    property string errorText
    property string retryText
    signal retryRequested

    objectName: "corvel-startup-screen"
    color: Theme.colors.background

    // Most waits are over before the picture could be seen, and decoding it would only prolong them.
    Timer {
        id: shortWait
        interval: 400
        running: true
    }

    ContentImage {
        objectName: "corvel-startup-image"
        anchors.fill: parent
        reference: shortWait.running ? "" : "assets/images/corvel-startup-r63.png"
        errorView: null
        Accessible.ignored: true
    }

    Rectangle {
        anchors.fill: parent

        gradient: Gradient {
            GradientStop { position: 0; color: "#99000000" }
            GradientStop { position: 0.45; color: "#00000000" }
            GradientStop { position: 0.76; color: "#b3000000" }
            GradientStop { position: 1; color: "#f2000000" }
        }
    }

    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        text: "STARVALE"
        color: Theme.colors.gold
        font.family: Theme.serifFamily
        font.pixelSize: 40
        font.letterSpacing: 14
        style: Text.Outline
        styleColor: "#66000000"
    }

    ScrollColumn {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(contentHeight, root.height - 120)
        maximumWidth: 820
        padding: 48
        spacing: 18

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            visible: root.errorText === ""
            size: 26
            color: Theme.colors.gold
        }

        AppText {
            objectName: "corvel-startup-text"
            Layout.fillWidth: true
            text: root.errorText || root.waitingText
            font.pixelSize: Theme.sizes.bodyLarge
            lineHeight: 1.2
            horizontalAlignment: Text.AlignHCenter
        }

        CorvelButton {
            objectName: "corvel-startup-retry"
            Layout.alignment: Qt.AlignHCenter
            visible: root.errorText !== "" && root.retryText !== ""
            text: root.retryText
            role: CorvelActionRole.Guide
            onClicked: root.retryRequested()
        }
    }
}
