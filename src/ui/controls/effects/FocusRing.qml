import QtQuick
import Starvale.Ui

// The keyboard focus, drawn just outside `target`, which is the parent or a sibling.
Item {
    id: ring

    property Item target: parent
    property real radius: 0

    anchors.fill: target

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: ring.radius + 4
        color: "transparent"
        border.color: Theme.colors.focusRing
        border.width: 2
    }
}
