import QtQuick
import Starvale.Ui

// Outlines the control that a page guide talks about, which is its one child. The outline swells twice each time
// it comes into view, and then rests.
ScreenPart {
    id: root

    default property alias content: holder.data
    property bool active: true
    readonly property Item child: holder.children[0] ?? null
    readonly property bool running: active && visible && onTop && !Motion.reduced

    implicitWidth: holder.implicitWidth
    implicitHeight: holder.implicitHeight
    onChildChanged: if (child) child.anchors.fill = holder

    ContentHolder { id: holder; anchors.fill: parent }

    Loader {
        anchors.fill: parent
        // A button's box includes the room for its lift, so hug what it draws.
        anchors.leftMargin: Math.max(0, (root.child?.leftInset ?? 0) - 4)
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: Math.max(0, (root.child?.topInset ?? 0) - 4)
        anchors.bottomMargin: anchors.topMargin
        active: root.active && root.width >= 4 && root.height >= 4

        sourceComponent: Rectangle {
            id: outline

            property real progress: 0
            readonly property real swell: root.running ? Math.sin(2 * Math.PI * progress) ** 2 : 0.5

            objectName: "guide-target-outline"
            radius: Math.max(12, (root.child?.radius ?? 0) + 4)
            color: "transparent"
            opacity: 0.45 + 0.5 * swell
            border.color: Theme.colors.surface.hslLightness < 0.5 ? "#DDFF82" : "#466720"
            border.width: 1.25 + swell
            border.pixelAligned: false

            NumberAnimation on progress { running: root.running; from: 0; to: 1; duration: 3200 }
        }
    }
}
