import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A 16:9 picture tile that the operator can replace or hide under `mediaKey`.
PcTap {
    id: slot

    property string mediaKey
    property string title
    property string subtitle
    property string image
    property string badge
    property bool play: false
    // The name of a packaged film, for the "▶ 16:9" button.
    property string video

    readonly property string reference: Pc.media(mediaKey, "image", "").trim() || image.trim()
    readonly property bool shown: reference !== "" && !Pc.hidden(mediaKey)
    readonly property bool local: Pc.isFilePath(reference)

    objectName: mediaKey
    text: title
    implicitWidth: 320
    implicitHeight: well.height + captions.implicitHeight + 20
    color: PcColors.card
    borderColor: shown ? Glam.rule : Qt.alpha(Glam.violet, 0.6)

    Item {
        id: well
        width: slot.width
        height: Math.round(width * 9 / 16)

        Rectangle {
            anchors.fill: parent
            visible: !picture.ready
            radius: slot.radius
            color: PcColors.well

            Icon {
                anchors.centerIn: parent
                visible: picture.reference === ""
                name: "hourglass_empty"
                size: 34
                color: "#40FFFFFF"
            }
        }

        PcImage {
            id: picture
            anchors.fill: parent
            reference: slot.shown || slot.local ? slot.reference : ""
            editKey: slot.mediaKey
            fit: PictureFit.Cover
            alignY: slot.local ? 0 : -0.58
            cacheWidth: slot.local ? 960 : 0
            radius: slot.radius
            bottomRadius: 0
        }

        PcTag {
            x: 10
            y: 10
            text: slot.badge
        }

        PcPlayMark {
            anchors.centerIn: parent
            visible: slot.play
        }

        Loader {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            active: slot.video !== "" && !Pc.editMode

            sourceComponent: PcButton {
                objectName: slot.mediaKey + ".video"
                text: "▶ 16:9"
                // Each slot of a row has one: a reader hears whose video it plays.
                ScreenReader.context: slot.title
                fill: Glam.gold
                minimumHeight: 28
                horizontalPadding: 10
                radius: 8
                font.pixelSize: 12
                onClicked: Pc.openVideo(slot, slot.video, slot.title)
            }
        }
    }

    Column {
        id: captions
        x: 14
        y: well.height + Math.round((slot.height - well.height - height) / 2)
        width: slot.width - 28

        PcLine {
            width: parent.width
            text: slot.title
            font.pixelSize: 14
            font.weight: Font.ExtraBold
        }

        PcLine {
            width: parent.width
            visible: text !== ""
            text: slot.subtitle
            color: PcColors.caption
            font.pixelSize: 12
        }
    }
}
