import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// A day or a year. The grid around it takes the keyboard.
T.AbstractButton {
    id: cell

    property bool selected: false
    property bool keyboardFocus: false

    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    ScreenReader.role: Accessible.Button
    Accessible.name: text
    ScreenReader.selected: selected

    background: Rectangle {
        radius: height / 2
        color: cell.selected ? Theme.colors.primary : cell.hovered && cell.enabled ? Theme.colors.focused : "transparent"

        FocusRing { radius: parent.radius; visible: cell.selected && cell.keyboardFocus }
    }

    contentItem: AppText {
        text: cell.text
        color: cell.selected ? Theme.colors.onPrimary : Theme.colors.text
        opacity: cell.enabled ? 1 : 0.3
        font.weight: cell.selected ? Font.Bold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    HandCursor {}
}
