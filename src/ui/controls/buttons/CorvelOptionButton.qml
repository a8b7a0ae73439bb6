import QtQuick
import Starvale.Ui

// One choice among several. The screen sets `selected` in answer to `clicked`.
CorvelButton {
    id: control

    property bool selected: false

    look: Theme.buttons.selection(selected, enabled, hovered, down, visualFocus)
    iconName: selected ? "check" : ""

    ScreenReader.checkable: true
    ScreenReader.checked: selected

    FocusRing { target: control.frame; radius: control.radius; visible: control.visualFocus }
}
