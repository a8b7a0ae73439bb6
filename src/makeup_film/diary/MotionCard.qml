import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// One makeup motion: its poster, number and title, its sample length, and the state of the member's cut.
Pressable {
    id: card

    required property var motion

    signal chosen()
    signal sampleWanted()

    objectName: "film-template-" + motion.id
    text: motion.number + ". " + motion.title
    padding: 10
    radius: 16
    color: "#B3201726"
    borderWidth: motion.selected ? 2 : 1
    borderColor: motion.selected ? Glam.lightGold : "#33FFFFFF"
    ScreenReader.checkable: true
    ScreenReader.checked: motion.selected
    onClicked: chosen()

    ColumnLayout {
        id: column
        // The content item lies inside the room that the hover lift reserves, so it is the width to fill.
        width: parent.width
        spacing: 6

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(width * 9 / 16)

            ContentImage {
                anchors.fill: parent
                visible: card.motion.poster !== ""
                reference: card.motion.poster
                label: card.text
                fit: PictureFit.Cover
                alignY: 0.3
                cacheWidth: 640
                radius: 10
            }
            Icon { anchors.centerIn: parent; visible: card.motion.poster === ""; name: card.motion.icon; size: 40; color: Glam.lightGold }
            Icon {
                anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 8
                visible: card.motion.selected
                name: "check_circle"; size: 24; color: Glam.lightGold
            }
            CorvelIconButton {
                objectName: "film-template-play-" + card.motion.id
                anchors.left: parent.left; anchors.bottom: parent.bottom; anchors.margins: 6
                visible: card.motion.playable
                iconName: "play_circle"
                // A scrim of its own, so that it reads on the brightest poster.
                color: "#8C080310"
                textColor: "white"
                tooltip: Lang.tr("템플릿 샘플")
                onClicked: card.sampleWanted()
            }
        }

        AppText {
            Layout.fillWidth: true
            text: card.text
            font.weight: Font.Bold
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        RowLayout {
            Layout.fillWidth: true
            AppText { text: card.motion.length; color: Glam.muted; font.pixelSize: Theme.sizes.bodySmall }
            GlamBadge { visible: card.motion.ready; text: Lang.tr("샘플") }
            Item { Layout.fillWidth: true }
            AppText {
                objectName: "film-cut-" + card.motion.id
                visible: text !== ""
                text: card.motion.cut
                color: Glam.lightGold
                font.pixelSize: Theme.sizes.bodySmall
            }
        }
    }
}
