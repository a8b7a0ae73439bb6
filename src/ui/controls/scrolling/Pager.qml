import QtQuick
import Starvale.Ui

// Pages that snap into place, turned by dragging, the arrow keys or `currentIndex`. A delegate sizes itself
// with `ListView.view.pageWidth` and `pageHeight`; below a `viewportFraction` of 1 its neighbours peek in.
ListView {
    id: pager

    property real viewportFraction: 1
    readonly property bool horizontal: orientation === ListView.Horizontal
    readonly property real pageWidth: horizontal ? width * viewportFraction : width
    readonly property real pageHeight: horizontal ? height : height * viewportFraction
    // The page at the centre, with a fraction while the pages move.
    readonly property real position: !currentItem ? 0 : currentIndex
        + (preferredHighlightBegin + (horizontal ? contentX - currentItem.x : contentY - currentItem.y))
        / Math.max(1, (horizontal ? pageWidth : pageHeight) + spacing)

    function next() { incrementCurrentIndex() }
    function previous() { decrementCurrentIndex() }

    clip: true
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: horizontal ? (width - pageWidth) / 2 : (height - pageHeight) / 2
    preferredHighlightEnd: preferredHighlightBegin + (horizontal ? pageWidth : pageHeight)
    highlightMoveDuration: Motion.reduced ? 0 : 280
    highlightMoveVelocity: -1
    highlightResizeDuration: 0
    activeFocusOnTab: true

    Accessible.role: Accessible.PageTabList

    Rectangle {
        parent: pager
        anchors.fill: parent
        visible: pager.activeFocus && !pager.dragging
        radius: 8
        color: "transparent"
        border.color: Theme.colors.focusRing
        border.width: 2
    }
}
