import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// A large card that leads into a studio: a 16:9 picture over a caption 78 high.
PcTap {
    id: card

    property string editKey
    property string title
    property string subtitle
    property string image
    property string badge

    text: title
    implicitWidth: 520
    implicitHeight: picture.height + 78
    color: PcColors.card
    borderColor: Glam.rule

    PcImage {
        id: picture
        width: card.width
        height: Math.round(width * 9 / 16)
        reference: card.image
        editKey: card.editKey
        radius: card.radius
        bottomRadius: 0

        Rectangle {
            z: -1
            anchors.fill: parent
            radius: card.radius
            color: "black"
        }
    }

    RowLayout {
        x: 18
        y: picture.height
        width: card.width - 36
        height: card.height - y
        spacing: 12

        Column {
            Layout.fillWidth: true

            PcLine {
                width: parent.width
                text: card.title
                font.pixelSize: 18
                font.weight: Font.Black
            }

            PcLine {
                width: parent.width
                text: card.subtitle
                color: Glam.muted
                font.pixelSize: 13
                // A narrow card has room for a second line.
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }

        PcTag {
            text: card.badge
            radius: 6
        }

        GlamOrb {
            iconName: "arrow_forward"
            size: 36
            gold: true
        }
    }
}
