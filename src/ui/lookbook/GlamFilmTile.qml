import QtQuick
import Starvale.Ui

// A film's 9:16 tile. Give it a width.
GlamRimCard {
    id: tile

    property string title
    property string poster

    implicitHeight: width * 16 / 9
    radius: 16
    pressable: true
    text: title

    Item {
        anchors.fill: parent

        ContentImage {
            anchors.fill: parent
            radius: tile.contentRadius
            reference: tile.poster || "assets/lookbook_20261025/street_lookbook.jpg"
            label: tile.title
        }

        Rectangle {
            anchors.fill: parent
            radius: tile.contentRadius
            gradient: Gradient {
                GradientStop { position: 0.55; color: "#0013071F" }
                GradientStop { position: 1; color: "#E613071F" }
            }
        }

        PlayBadge { anchors.centerIn: parent; size: Math.min(52, tile.width * 0.3) }

        AppText {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
            text: tile.title
            color: "white"
            font.pixelSize: Theme.sizes.labelMedium
            font.weight: Font.Bold
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
}
