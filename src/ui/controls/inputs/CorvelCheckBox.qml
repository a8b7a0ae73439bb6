import QtQuick
import Starvale.Ui

// Bind `checked` and answer `toggleRequested(value)`.
ToggleRow {
    id: control

    indicator: Rectangle {
        x: control.indicatorPosition.x
        y: control.indicatorPosition.y
        implicitWidth: 20
        implicitHeight: 20
        radius: 4
        color: control.checked ? Theme.colors.checked : "transparent"
        border.color: Theme.colors.unchecked
        border.width: control.checked && !Theme.glam ? 0 : Theme.shapes.checkBorderWidth
        border.pixelAligned: false

        Icon { anchors.centerIn: parent; visible: control.checked; name: "check"; size: 18; color: Theme.colors.onChecked }
    }
}
