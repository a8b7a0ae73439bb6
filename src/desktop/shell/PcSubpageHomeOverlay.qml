import QtQuick
import Starvale.Desktop
import Starvale.Ui

// Home and Back, floating over every page that is pushed above the shell. Their texts are never translated.
Loader {
    property alias navigator: tracker.navigator

    x: 8
    y: 8
    active: tracker.canPop

    sourceComponent: Rectangle {
        width: buttons.width + 8
        height: buttons.height + 8
        radius: 12
        color: Qt.alpha(PcColors.ground, 0.9)

        Row {
            id: buttons
            anchors.centerIn: parent
            spacing: 6

            PcHomeButton {
                objectName: "overlay-home"
                text: "홈" // Fixed: Home and Back are shown as they stand in every language
                logoSize: 20
                radius: 9
                onClicked: tracker.goHome()
            }

            PcBackButton {
                objectName: "overlay-back"
                text: "뒤로가기" // Fixed: Home and Back are shown as they stand in every language
                radius: 9
                onClicked: tracker.navigator.back()
            }
        }
    }

    PcRouteTracker {
        id: tracker
    }
}
