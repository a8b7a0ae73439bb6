import QtQuick
import Starvale.Desktop
import Starvale.Ui

// What one guide character has to say.
PcGuideBox {
    id: card

    required property var guide

    border.color: Glam.border
    spacing: 18

    Row {
        spacing: 14

        ContentImage {
            width: 68
            height: 68
            reference: card.guide.portrait
            fit: PictureFit.Contain
            errorView: Icon { name: "info_outline"; size: 40; color: Glam.gold }
        }

        GlamGoldText {
            anchors.verticalCenter: parent.verticalCenter
            text: card.guide.name
            size: 26
        }

        PcTag {
            anchors.verticalCenter: parent.verticalCenter
            text: card.guide.role
            font.pixelSize: 13
        }
    }

    Repeater {
        model: card.guide.lines

        AppText {
            required property string modelData

            width: card.width - 40
            leftPadding: 18
            text: modelData
            color: Glam.lilac
            font.pixelSize: 17

            Rectangle {
                y: 10
                width: 6
                height: 6
                radius: 3
                color: Glam.pink
            }
        }
    }
}
