import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// A page of the idol course: its child, which fills its parent, at the window's scale, and `band` below it.
GlamBackdrop {
    id: page

    default property alias frame: frameBox.data
    property alias band: bandColumn.data
    readonly property real pageScale: Math.max(0.2, Math.min(1, Math.max(480, height - 44) / 974, (width - 80) / 1840))

    Theme.name: "glam"

    ScrollArea {
        anchors.fill: parent
        contentHeight: bandColumn.y + bandColumn.implicitHeight + 40

        Item {
            id: frameBox
            x: Math.round((page.width - width) / 2)
            y: 20
            width: 1840 * page.pageScale
            height: 974 * page.pageScale
        }

        ColumnLayout {
            id: bandColumn
            x: frameBox.x
            y: Math.round(frameBox.y + frameBox.height) + 22
            width: frameBox.width
        }
    }
}
