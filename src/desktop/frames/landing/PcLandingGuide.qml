import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The guide character's portrait beside its message.
GradientBox {
    id: card

    property alias name: nameLabel.text
    property alias text: message.text
    readonly property real u: Theme.zoom

    objectName: "home-guide"
    height: Math.max(portraitDisc.height, words.height) + Math.round(26 * u)
    radius: 18 * u
    colors: ["#E63A1559", "#E61B0A2E", "#E6330E3C"]

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: "transparent"
        border.color: Glam.rule
    }

    Rectangle {
        id: portraitDisc
        x: Math.round(14 * card.u)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(58 * card.u)
        height: width
        radius: width / 2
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
        x: Math.round(86 * card.u)
        anchors.verticalCenter: parent.verticalCenter
        width: card.width - x - Math.round(16 * card.u)

        PcLine {
            id: nameLabel
            color: Glam.lightGold
            font.pixelSize: Theme.sizes.text(15)
            font.weight: Font.Black
        }

        AppText {
            id: message
            objectName: "home-guide-text"
            width: parent.width
            color: Glam.lilac
            font.pixelSize: Theme.sizes.text(13)
        }
    }
}
