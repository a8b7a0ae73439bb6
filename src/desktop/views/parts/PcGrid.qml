import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// A grid of tiles that does not scroll. A tile takes `cellWidth` and `cellHeight`.
Item {
    id: root

    default property alias tiles: grid.data
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    property real ratio: 1.25
    readonly property real cellWidth: Math.max(0, Math.floor((width + spacing) / columns - spacing))
    // In a narrow window a tile keeps the room that its caption needs.
    readonly property real cellHeight: Math.round(Math.max(cellWidth / ratio, cellWidth * 9 / 16 + 40))

    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        spacing: 16
    }
}
