import QtQuick
import Starvale.Ui

// A small choice or action, usually in a Flow. The screen sets `selected` in answer to `clicked`.
CorvelButton {
    id: control

    property bool selected: false

    look: Theme.buttons.look(ButtonVariant.Text, CorvelActionRole.Navigation, enabled, hovered, down, visualFocus)
    color: selected ? Theme.colors.chipSelected : Theme.colors.chip
    textColor: enabled ? Theme.colors.text : Theme.colors.disabledText
    borderColor: enabled ? Theme.colors.chipBorder : Theme.colors.outline
    iconName: selected ? "check" : ""
    iconSize: 16
    radius: Theme.shapes.chipRadius
    minimumWidth: 32
    minimumHeight: 34
    verticalPadding: 6
    spacing: 6
    hoverEffect: false
    font.pixelSize: Theme.sizes.labelMedium
    font.letterSpacing: 0.8

    ScreenReader.checkable: true
    ScreenReader.checked: selected
}
