import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

Item {
    id: root

    required property FilmStripModel model
    readonly property real tileWidth: Math.max(0, (width - 16) / 3)

    implicitWidth: 480
    implicitHeight: tileWidth * 16 / 9

    // A tile that the keyboard reaches scrolls into the strip's view.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: {
        for (let item = focusedItem; item; item = item.parent) {
            if (item.parent === films.contentItem) {
                films.positionViewAtIndex(item.index, ListView.Contain)
                return
            }
        }
    }

    ListView {
        id: films
        objectName: "lookbook-films"
        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        spacing: 8
        clip: true
        model: root.model.tiles
        T.ScrollBar.horizontal: CorvelScrollBar {}

        delegate: GlamFilmTile {
            required property var row
            required property int index

            objectName: "lookbook-film-" + index
            width: root.tileWidth
            title: row.title
            poster: row.poster
            onClicked: root.model.openFilm(index)
        }
    }
}
