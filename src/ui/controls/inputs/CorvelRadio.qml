import QtQuick
import Starvale.Ui

// Bind `checked` and answer `clicked`.
ToggleRow {
    id: control

    indicator: Rectangle {
        x: control.indicatorPosition.x
        y: control.indicatorPosition.y
        implicitWidth: 20
        implicitHeight: 20
        radius: 10
        color: "transparent"
        border.color: control.checked ? Theme.colors.checked : Theme.colors.unchecked
        border.width: 2

        Rectangle {
            anchors.centerIn: parent
            visible: control.checked
            width: 10
            height: 10
            radius: 5
            color: Theme.colors.checked
        }
    }
}
