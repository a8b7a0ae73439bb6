import QtQuick
import Starvale.Ui

// One page of the stack. A covered page keeps its state but is not drawn.
FocusScope {
    id: root

    required property ScreenModel screen

    focus: true
    visible: !screen.covered

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.background
    }

    ScreenHost {
        anchors.fill: parent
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
