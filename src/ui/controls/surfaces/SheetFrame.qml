import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The surface of a bottom sheet: a handle, an optional `title` and the children in a scrolling column.
// Pulling the handle down or clicking it emits `dismissRequested`.
Item {
    id: root

    default property alias content: body.content
    property alias title: titleText.text
    property alias spacing: body.spacing
    property alias color: surface.color
    property alias radius: surface.radius
    property real padding: 24
    property real maximumHeight: Infinity

    signal dismissRequested

    implicitWidth: 640
    implicitHeight: Math.min(maximumHeight, handle.height + body.implicitHeight)
    transform: Translate { y: pull.active ? Math.max(0, pull.translation.y) : 0 }

    Accessible.role: Accessible.Dialog
    Accessible.name: title
    Keys.forwardTo: [body]

    // The lower corners are cut away: a sheet rises from the window's edge.
    Item {
        anchors.fill: parent
        clip: true

        Rectangle {
            id: surface
            width: parent.width
            height: parent.height + radius
            radius: Theme.shapes.sheetRadius
            color: Theme.colors.sheet
            border.color: Theme.colors.sheetBorder
            border.width: Theme.colors.sheetBorder.a > 0 ? 1 : 0
        }
    }

    Item {
        id: handle
        objectName: "sheet-handle"
        width: parent.width
        height: 40

        Rectangle { anchors.centerIn: parent; width: 32; height: 4; radius: 2; color: Theme.colors.accent }

        DragHandler {
            id: pull

            property real distance: 0

            target: null
            xAxis.enabled: false
            onTranslationChanged: if (active) distance = translation.y
            onActiveChanged: if (!active && distance > Math.min(120, root.height / 3)) root.dismissRequested()
        }

        TapHandler { onTapped: root.dismissRequested() }
        HandCursor {}
    }

    ScrollColumn {
        id: body
        anchors.fill: parent
        anchors.topMargin: handle.height
        padding: root.padding
        topPadding: 4

        AppText {
            id: titleText
            Layout.fillWidth: true
            visible: text !== ""
            color: Theme.colors.dialogTitle
            font.pixelSize: Theme.sizes.titleLarge
            font.weight: Font.Bold
            wrapMode: Text.Wrap
        }
    }
}
