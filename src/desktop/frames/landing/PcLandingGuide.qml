import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The guide character's portrait beside its message.
GradientBox {
    id: card

    property alias name: nameLabel.text
    property alias text: message.text

    height: Math.max(58, words.height) + 26
    radius: 18
    colors: ["#E63A1559", "#E61B0A2E", "#E6330E3C"]

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: "transparent"
        border.color: Glam.rule
    }

    Rectangle {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 58
        height: 58
        radius: 29
        color: portrait.failed ? Glam.gold : Glam.plum

        ContentImage {
            id: portrait
            anchors.fill: parent
            reference: "assets/images/vevu_gold_3d.png"
            cacheWidth: 232
            circular: true
            errorView: null
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.color: Glam.gold
            border.width: 2
        }
    }

    Column {
        id: words
        x: 86
        anchors.verticalCenter: parent.verticalCenter
        width: card.width - x - 16

        PcLine {
            id: nameLabel
            color: Glam.lightGold
            font.pixelSize: 15
            font.weight: Font.Black
        }

        AppText {
            id: message
            objectName: "home-guide-text"
            width: parent.width
            color: Glam.lilac
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: 13
        }
    }
}
