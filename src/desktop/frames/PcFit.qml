import QtQuick
import Starvale.Desktop
import Starvale.Ui

// Fits its one child, a page that scales itself, into the window. A very low window scrolls.
ScrollArea {
    id: area

    default property alias content: box.data
    // How far the page reaches, where it may grow past the box it is fitted to.
    property real contentBottom: box.height

    contentHeight: Math.max(box.height, contentBottom) + 44

    Item {
        id: box
        x: Math.round((area.width - width) / 2)
        y: 20
        width: Math.min(1840, area.width - 80)
        height: Math.max(480, Math.min(974, area.height - 44))
    }
}
