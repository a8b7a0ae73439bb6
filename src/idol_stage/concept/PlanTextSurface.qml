import QtQuick
import Starvale.Ui

// The framed surface of a plan's or a concept's heading.
Rectangle {
    id: surface

    property string text

    implicitHeight: label.implicitHeight + 28
    radius: 16
    color: "#B3120E16"
    border.color: Qt.alpha(Glam.gold, 0.45)

    GlamGoldText {
        id: label
        x: 18
        y: 14
        width: surface.width - 36
        text: surface.text
        size: 28
    }
}
