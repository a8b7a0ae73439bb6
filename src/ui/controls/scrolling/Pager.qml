import QtQuick
import Starvale.Ui

// Pages that snap into place, turned by dragging, the arrow keys or `currentIndex`. A delegate sizes itself
// with `ListView.view.pageWidth` and `pageHeight`; below a `viewportFraction` of 1 its neighbours peek in.
// Only what is in view is shown: Tab and a screen reader pass over the pages beyond it.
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

    // A page wholly out of view is not shown, so that neither Tab nor a screen reader finds it there.
    function showWhatIsInView() {
        const pages = contentItem?.children ?? []
        for (let i = 0; i < pages.length; ++i) {
            const page = pages[i]
            page.visible = horizontal ? page.x + page.width > contentX && page.x < contentX + width
                                      : page.y + page.height > contentY && page.y < contentY + height
        }
    }

    // The control on a page that last had the focus.
    property Item focusOnPage: null
    // The focus came into the pager by Tab, not by a click or by a page that went away under it.
    property bool focusByKeyboard: false

    function holds(item): bool {
        while (item && item !== pager)
            item = item.parent
        return item === pager
    }

    // Clears what the pages remember of the focus, so that the pager itself takes it next.
    function forgetFocusInside() {
        const stack = Array.from(contentItem?.children ?? [])
        while (stack.length > 0) {
            const item = stack.pop()
            if (item.focus)
                item.focus = false
            for (let i = 0; i < item.children.length; ++i)
                stack.push(item.children[i])
        }
    }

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

    // Its user names it, by what the pages hold, in `Accessible.name`.
    Accessible.role: Accessible.PageTabList

    // The page in view would otherwise take the focus as the pager turns: it stays with the control on a page
    // that had it, such as the one just clicked, or else with the pager. And Tab would come back to where the
    // focus left the pages rather than to the pager.
    onCurrentItemChanged: {
        if (!currentItem)
            return
        const back = focusOnPage
        currentItem.focus = false
        if (activeFocus && back?.visible && back.enabled)
            back.forceActiveFocus(back.focusReason ?? Qt.OtherFocusReason)
    }
    onActiveFocusChanged: {
        if (!activeFocus) {
            focusOnPage = null
            forgetFocusInside()
        }
    }
    onContentXChanged: showWhatIsInView()
    onContentYChanged: showWhatIsInView()
    onWidthChanged: placed.restart()
    onHeightChanged: placed.restart()

    // A page is placed after it joins the pages, and after the pager is resized.
    Timer { id: placed; interval: 0; onTriggered: pager.showWhatIsInView() }

    Connections {
        property Item before: null

        target: pager.Window.window

        function onActiveFocusItemChanged() {
            if (!pager) // Going away.
                return
            const item = pager.Window.activeFocusItem
            const came = before
            before = item
            if (pager.holds(item) && !pager.holds(came))
                pager.focusByKeyboard = came !== null
                    && (came.nextItemInFocusChain(true) === item || came.nextItemInFocusChain(false) === item)
            let page = item
            while (page && page.parent !== pager.contentItem)
                page = page.parent
            if (page && page !== item)
                pager.focusOnPage = item
            else if (item === pager)
                pager.focusOnPage = null
        }
    }

    Connections {
        target: pager.contentItem

        function onChildrenChanged() { placed.restart() }
    }

    Rectangle {
        parent: pager
        anchors.fill: parent
        // The pager's own focus, not that of a control on its page.
        visible: pager.Window.activeFocusItem === pager && pager.focusByKeyboard && !pager.dragging
        radius: 8
        color: "transparent"
        border.color: Theme.colors.focusRing
        border.width: 2
    }
}
