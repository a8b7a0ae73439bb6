import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// "GLIMRA CAMPAIGN": nine pictures in a row, to look at.
ColumnLayout {
    id: gallery

    required property var cards

    spacing: 12

    GlamSectionTitle {
        Layout.fillWidth: true
        title: "GLIMRA CAMPAIGN"
    }
    ListView {
        objectName: "film-studio-campaign"
        Layout.fillWidth: true
        Layout.preferredHeight: 420
        orientation: ListView.Horizontal
        spacing: 14
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: gallery.cards

        delegate: ColumnLayout {
            id: card

            required property var modelData

            width: 218
            height: 420
            spacing: 8

            FilmStudioImage {
                Layout.fillWidth: true
                Layout.fillHeight: true
                entry: card.modelData.entry
                field: "image"
                fallback: card.modelData.fallback
                radius: 14
                label: "Glimra campaign " + card.modelData.number
            }
            AppText {
                Layout.fillWidth: true
                text: card.modelData.caption
                color: Glam.muted
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
