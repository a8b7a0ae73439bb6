import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A scrolling ColumnLayout, centred and at most `maximumWidth` wide (padding not counted).
ScrollArea {
    id: root

    default property alias content: column.data
    property real maximumWidth: Infinity
    property real padding: 24
    property real horizontalPadding: padding
    property real verticalPadding: padding
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property alias spacing: column.spacing
    readonly property real columnWidth: Math.max(0, Math.min(maximumWidth, width - leftPadding - rightPadding))

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight + topPadding + bottomPadding

    ColumnLayout {
        id: column
        x: Math.round((root.width - width + root.leftPadding - root.rightPadding) / 2)
        y: root.topPadding
        width: root.columnWidth
        spacing: 12
    }
}
