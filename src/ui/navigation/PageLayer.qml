import QtQuick
import Starvale.Ui

// One page of the stack. A covered page keeps its state but is not drawn.
FocusScope {
    id: root

    required property ScreenModel screen
    // A piece of another screen keeps clear of what floats over the top of every page.
    property bool piece: false

    focus: true
    visible: !screen.covered

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.background
    }

    ScreenHost {
        readonly property real room: parent.height - (root.piece ? 96 : 0)

        x: root.piece ? 24 : 0
        y: root.piece ? 72 : 0
        width: parent.width - 2 * x
        // A piece stands as tall as it asks, at the top; one that asks nothing gets the whole room.
        height: root.piece && implicitHeight > 0 ? Math.min(implicitHeight, room) : room
        screen: root.screen

        NumberAnimation on opacity {
            running: !Motion.reduced
            from: 0.4
            to: 1
            duration: 140
            easing.type: Easing.OutCubic
        }
    }
}
