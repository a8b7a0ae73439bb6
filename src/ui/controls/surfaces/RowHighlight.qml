import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// The background of a row-like control: a wash under the pointer and a ring for the keyboard.
Rectangle {
    required property T.AbstractButton button
    property color restColor: "transparent"

    radius: 10
    color: !button.enabled ? restColor
         : button.down ? Qt.tint(restColor, Theme.colors.pressed)
         : button.visualFocus ? Qt.tint(restColor, Theme.colors.focused)
         : button.hovered ? Qt.tint(restColor, Theme.colors.hovered) : restColor
    border.color: Theme.colors.focusRing
    border.width: button.visualFocus ? 2 : 0
}
