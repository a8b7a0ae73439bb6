import QtQuick
import QtQuick.Templates as T
import Starvale.Desktop
import Starvale.Ui

// A grid that makes only the tiles in view. A tile takes `tileWidth` and `tileHeight`.
GridView {
    id: grid

    property real maximumTileWidth
    property real ratio
    property real spacing
    readonly property real room: Math.max(1, width - leftMargin - rightMargin)
    readonly property real tileWidth: Math.max(1, cellWidth - spacing)
    readonly property real tileHeight: Math.round(tileWidth / ratio)

    cellWidth: Math.floor(room / Math.ceil(room / (maximumTileWidth + spacing)))
    cellHeight: tileHeight + spacing
    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    flickDeceleration: 5000
    T.ScrollBar.vertical: CorvelScrollBar {}
}
