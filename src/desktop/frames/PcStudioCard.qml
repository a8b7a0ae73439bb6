import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// A large card that leads into a studio: a 16:9 picture over a caption 78 high, or as high as its title and two
// lines of subtitle need where the captions stay larger than the layout around them.
PcTap {
    id: card

    property string editKey
    property string title
    property string subtitle
    property string image
    property string badge
    readonly property real u: Theme.zoom
    readonly property real captionPadding: Math.round(12 * u)
    // The same for every card, so that a row of them lines up whatever their subtitles.
    readonly property real captionHeight: Math.max(Math.round(78 * u),
                                                   titleLine.implicitHeight + 2 * subtitleLine.implicitHeight + 2 * captionPadding)

    text: title
    implicitWidth: Math.round(520 * u)
    implicitHeight: Math.round(width * 9 / 16) + captionHeight
    color: PcColors.card
    borderColor: Glam.rule

    PcImage {
        id: picture
        width: card.width
        // A card given a height of its own keeps its caption and crops the picture.
        height: Math.min(Math.round(width * 9 / 16), card.height - card.captionHeight)
        fit: PictureFit.Cover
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
        x: Math.round(18 * card.u)
        y: picture.height
        width: card.width - 2 * x
        height: card.height - y
        spacing: Math.round(12 * card.u)

        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: card.captionPadding

            PcLine {
                id: titleLine
                width: parent.width
                text: card.title
                font.pixelSize: Theme.sizes.text(18)
                font.weight: Font.Black
            }

            PcLine {
                width: parent.width
                text: card.subtitle
                color: Glam.muted
                font.pixelSize: Theme.sizes.text(13)
                // A narrow card has room for a second line.
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }

        // One line of the subtitle's type, to measure by.
        PcLine {
            id: subtitleLine
            visible: false
            text: "Ag"
            font.pixelSize: Theme.sizes.text(13)
        }

        PcTag {
            text: card.badge
            radius: 6 * card.u
        }

        GlamOrb {
            iconName: "arrow_forward"
            size: Math.round(36 * card.u)
            gold: true
        }
    }
}
