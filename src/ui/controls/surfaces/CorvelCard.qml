import QtQuick
import Starvale.Ui

// The theme's card, pressable.
Pressable {
    property bool selected: false

    padding: 16
    radius: Theme.shapes.cardRadius
    color: Theme.colors.card
    borderColor: selected ? Theme.colors.primary : Theme.colors.cardBorder
    borderWidth: selected ? 2 : 1

    ScreenReader.selected: selected
}
