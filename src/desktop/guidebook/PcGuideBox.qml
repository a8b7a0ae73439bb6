import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A gold-bordered box with its children in a column, which scrolls when the box is given less than its height.
Rectangle {
    id: box

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property real margin: Math.round(20 * Theme.zoom)
    // The width of a child: what the scroll bar leaves, once it shows.
    readonly property real contentWidth: column.width

    implicitHeight: column.implicitHeight + 2 * margin
    radius: 14 * Theme.zoom
    color: Glam.panel
    border.color: Glam.rule

    ScrollArea {
        id: scroll
        x: box.margin
        y: Math.round(box.margin / 2)
        width: box.width - 2 * box.margin
        height: box.height - box.margin
        contentHeight: column.implicitHeight + box.margin
        interactive: contentHeight > height
        clip: interactive

        Column {
            id: column
            y: Math.round(box.margin / 2)
            width: box.width - 2 * box.margin - (scroll.interactive ? 12 : 0)
        }
    }
}
