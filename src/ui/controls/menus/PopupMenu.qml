import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// A menu of PopupMenuItems. `open()` drops it under its parent, `popup()` at the pointer.
T.Menu {
    id: menu

    property real minimumWidth: 180
    // What had the focus when the menu opened, which takes it back when the menu closes.
    property Item opener: null

    function widestItem(): real {
        let widest = 0
        for (let index = 0; index < count; ++index)
            widest = Math.max(widest, itemAt(index)?.implicitWidth ?? 0)
        return widest
    }

    y: parent ? parent.height : 0
    implicitWidth: Math.max(minimumWidth, Math.min(520, widestItem() + leftPadding + rightPadding))
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: 8
    padding: 6
    modal: true
    focus: true
    delegate: PopupMenuItem {}
    background: MenuSurface {}
    contentItem: MenuList { model: menu.contentModel; currentIndex: menu.currentIndex }

    onAboutToShow: opener = parent?.Window.activeFocusItem ?? null
    onClosed: {
        const window = opener?.Window
        if (opener?.visible && opener.enabled && window?.activeFocusItem === window?.contentItem)
            opener.forceActiveFocus(opener.focusReason ?? Qt.OtherFocusReason)
        opener = null
    }

    // Nothing is dimmed, but without this item the page would still answer the pointer.
    T.Overlay.modal: Item {}
}
