import QtQuick
import Starvale.Ui

// Makes anything pressable: a tile, a thumbnail, a row. It is as large as its first child asks, and `text`
// is its accessible name. It lifts as a card and wears the shared wash: under its content, and over it while
// pressed, so that a picture answers too.
HoverButton {
    id: control

    default property alias content: holder.data
    property color color: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 1
    readonly property color wash: Theme.buttons.overlay(enabled, hovered, down, visualFocus)

    hoverKind: CorvelHoverKind.Card

    background: Rectangle {
        radius: control.radius
        color: control.color

        Rectangle {
            anchors.fill: parent
            visible: color.a > 0 && !control.down
            radius: control.radius
            color: control.wash
        }
    }

    contentItem: ContentHolder { id: holder }

    Rectangle {
        z: 1
        anchors.fill: control.frame
        radius: control.radius
        color: control.down ? control.wash : "transparent"
        border.color: control.visualFocus ? Theme.colors.focusRing : control.borderColor
        border.width: control.visualFocus ? 2 : control.borderColor.a > 0 ? control.borderWidth : 0
    }
}
