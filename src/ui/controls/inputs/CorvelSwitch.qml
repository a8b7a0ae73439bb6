import QtQuick
import Starvale.Ui

// Bind `checked` and answer `toggleRequested(value)`.
ToggleRow {
    id: control

    indicatorAtEnd: true

    indicator: Rectangle {
        x: control.indicatorPosition.x
        y: control.indicatorPosition.y
        implicitWidth: 46
        implicitHeight: 26
        radius: 13
        color: control.checked ? Theme.colors.checked : Theme.colors.field
        border.color: Theme.colors.outline
        border.width: control.checked ? 0 : 2

        Rectangle {
            x: control.checked ? 24 : 4
            y: 4
            width: 18
            height: 18
            radius: 9
            color: control.checked ? Theme.colors.onChecked : Theme.colors.unchecked

            Behavior on x { enabled: !Motion.reduced; NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
        }
    }
}
