import QtQuick
import Starvale.Ui

// The portrait tile of a film. Give it a width; the gallery around it takes the tap.
Item {
    id: tile

    property alias reference: poster.reference
    property alias title: poster.label
    property bool contain: false

    implicitHeight: width * 16 / 9

    ContentImage {
        id: poster

        anchors.fill: parent
        radius: 12
        fit: tile.contain ? PictureFit.Contain : PictureFit.Cover
        alignY: tile.contain ? 0 : -1
        allowOriginalFallback: false
    }
    Item {
        anchors.centerIn: parent
        width: 20
        height: 20

        Shadow {
            anchors.fill: parent
            radius: 10
            blur: 8
            color: "black"
        }
        Icon {
            anchors.centerIn: parent
            name: "play_circle_filled"
            color: "white"
        }
    }
}
