import QtQuick
import Starvale.Ui

// One film of the video lookbook. Give it a width.
Column {
    id: card

    required property var row
    property bool inGrid: false

    signal previewRequested
    signal createRequested

    objectName: (inGrid ? "explore-card-" : "studio-card-") + row.key
    spacing: 4

    Pressable {
        objectName: "lookbook-preview-" + card.row.key
        width: card.width
        height: card.width * 16 / 9
        reserveSpace: false
        radius: 12
        text: card.row.title
        onClicked: card.previewRequested()

        MediaThumbnail {
            objectName: (card.inGrid ? "explore-image-" : "studio-image-") + card.row.key
            anchors.fill: parent
            reference: card.row.poster
            title: card.row.title
        }
    }

    AppText {
        width: card.width
        topPadding: 6
        text: Lang.tr(card.row.title)
        font.weight: Font.Bold
        maximumLineCount: card.inGrid ? 2 : undefined
        elide: Text.ElideRight
    }

    AppText { text: card.row.length; color: Theme.colors.mutedText; font.pixelSize: Theme.sizes.bodySmall }

    CorvelButton {
        objectName: "create-" + card.row.key
        width: card.width
        reserveSpace: false
        role: CorvelActionRole.Navigation
        text: Lang.tr("영상 만들기")
        onClicked: card.createRequested()
    }
}
