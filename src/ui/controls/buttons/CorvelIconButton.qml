import QtQuick
import Starvale.Ui

// A button that shows only `iconName`. Its `tooltip` is also its accessible name.
CorvelButton {
    variant: ButtonVariant.Icon
    iconSize: 24
    horizontalPadding: 0
    verticalPadding: 0
}
