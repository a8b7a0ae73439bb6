import QtQuick
import Starvale.Ui

// A borderless icon button for the `trailing` end of a field.
CorvelIconButton {
    minimumWidth: 38
    minimumHeight: 38
    iconSize: 22
    color: "transparent"
    textColor: Theme.colors.fieldIcon
    opacity: enabled ? 1 : 0.35
    borderColor: "transparent"
}
