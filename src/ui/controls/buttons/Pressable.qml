import QtQuick
import Starvale.Ui

// Makes anything pressable: a tile, a thumbnail, a row. It is as large as its first child asks, and `text`
// is its accessible name. It lifts as a card and lays the shared wash over its content.
HoverButton {
    id: control

    default property alias content: holder.data
    property color color: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 1

    hoverKind: CorvelHoverKind.Card

    background: Rectangle {
        radius: control.radius
        color: control.color
    }

    contentItem: ContentHolder { id: holder }

    Rectangle {
        z: 1
        anchors.fill: control.frame
        radius: control.radius
        color: Theme.buttons.overlay(control.enabled, control.hovered, control.down, control.visualFocus)
        border.color: control.visualFocus ? Theme.colors.focusRing : control.borderColor
        border.width: control.visualFocus ? 2 : control.borderColor.a > 0 ? control.borderWidth : 0
    }
}
