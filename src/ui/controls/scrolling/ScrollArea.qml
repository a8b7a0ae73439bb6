import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// A Flickable with our scroll bars that answers the page keys and keeps the keyboard focus in view.
// Set `contentHeight` or `contentWidth`.
Flickable {
    id: area

    readonly property Item focusedItem: Window.activeFocusItem

    function scrollTo(y: real) {
        contentY = Math.max(0, Math.min(y, contentHeight - height))
    }

    // Scrolls as little as needed to show `item`, or the part `rect` of it.
    function reveal(item, rect) {
        const box = item.mapToItem(contentItem, rect ?? Qt.rect(0, 0, item.width, item.height))
        const nearest = (now, start, end, view) => Math.min(start - 12, Math.max(now, end + 12 - view))
        if (contentHeight > height)
            scrollTo(nearest(contentY, box.top, box.bottom, height))
        if (contentWidth > width)
            contentX = Math.max(0, Math.min(nearest(contentX, box.left, box.right, width), contentWidth - width))
    }

    function holds(item): bool {
        while (item && item !== contentItem)
            item = item.parent
        return item === contentItem
    }

    // Controls report why they have the focus only after the window has announced it.
    function revealFocus() {
        if (holds(focusedItem) && focusedItem.activeFocusOnTab && focusedItem.focusReason !== Qt.MouseFocusReason)
            reveal(focusedItem)
    }

    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.AutoFlickIfNeeded
    flickDeceleration: 5000
    onFocusedItemChanged: if (holds(focusedItem)) settle.restart()

    T.ScrollBar.vertical: CorvelScrollBar {}
    T.ScrollBar.horizontal: CorvelScrollBar {}

    Keys.onPressed: event => {
        const pages = event.key === Qt.Key_PageDown ? 1 : event.key === Qt.Key_PageUp ? -1 : 0
        event.accepted = pages !== 0 && contentHeight > height
        if (event.accepted)
            scrollTo(contentY + pages * height * 0.9)
    }

    Timer { id: settle; interval: 0; onTriggered: area.revealFocus() }

    Connections {
        target: area.focusedItem instanceof T.TextArea && area.holds(area.focusedItem) ? area.focusedItem : null
        ignoreUnknownSignals: true

        function onCursorRectangleChanged() { area.reveal(area.focusedItem, area.focusedItem.cursorRectangle) }
    }
}
