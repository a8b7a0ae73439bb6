import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// The background of a row-like control: a wash under the pointer and a ring for the keyboard.
Rectangle {
    id: root

    required property T.AbstractButton button
    property bool washed: true

    radius: 10
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        visible: root.washed && root.button.enabled && (root.button.down || root.button.visualFocus || root.button.hovered)
        radius: root.radius
        color: root.button.down ? Theme.colors.pressed : root.button.visualFocus ? Theme.colors.focused : Theme.colors.hovered
        border.color: Theme.colors.focusRing
        border.width: root.button.visualFocus ? 2 : 0
    }
}
