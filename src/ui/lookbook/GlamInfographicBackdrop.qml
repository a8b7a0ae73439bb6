import QtQuick
import Starvale.Ui

// Puts its children in front of a darkened picture that fills it. A page among them has no background of its own.
Rectangle {
    id: root

    default property alias content: page.data
    property alias image: picture.reference

    color: "#0B0610"

    ContentImage {
        id: picture
        objectName: "glam-infographic-background"
        anchors.fill: parent
        errorView: null
        Accessible.ignored: true
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(root.color, 0.6) }
            GradientStop { position: 0.45; color: Qt.alpha(root.color, 0.8) }
            GradientStop { position: 1; color: Qt.alpha(root.color, 0.9) }
        }
    }

    Item {
        id: page
        anchors.fill: parent
        Theme.transparentPage: true
    }
}
