import QtQuick
import Starvale.Desktop
import Starvale.Ui

// What one guide character has to say.
PcGuideBox {
    id: card

    required property var guide

    readonly property real u: Theme.zoom

    border.color: Glam.border
    spacing: Math.round(18 * u)

    Row {
        spacing: Math.round(14 * card.u)

        ContentImage {
            width: Math.round(68 * card.u)
            height: width
            reference: card.guide.portrait
            fit: PictureFit.Contain
            errorView: Icon { name: "info_outline"; size: Math.round(40 * card.u); color: Glam.gold }
        }

        GlamGoldText {
            anchors.verticalCenter: parent.verticalCenter
            text: card.guide.name
            size: 26
        }

        PcTag {
            anchors.verticalCenter: parent.verticalCenter
            text: card.guide.role
            font.pixelSize: Theme.sizes.text(13)
        }
    }

    Repeater {
        model: card.guide.lines

        AppText {
            required property string modelData

            id: line
            width: card.width - 2 * card.margin
            leftPadding: Math.round(18 * card.u)
            text: modelData
            color: Glam.lilac
            font.pixelSize: Theme.sizes.text(17)

            Rectangle {
                y: Math.round((line.font.pixelSize * 1.45 - height) / 2)
                width: Math.max(4, Math.round(6 * card.u))
                height: width
                radius: width / 2
                color: Glam.pink
            }
        }
    }
}
