import QtQuick
import Starvale.Ui

// A card that cannot be pressed. It is as large as its first child asks, plus `padding`.
Rectangle {
    id: panel

    default property alias content: holder.data
    property real padding: 16
    property real horizontalPadding: padding
    property real verticalPadding: padding

    implicitWidth: holder.implicitWidth + 2 * horizontalPadding
    implicitHeight: holder.implicitHeight + 2 * verticalPadding
    radius: Theme.shapes.cardRadius
    color: Theme.colors.card
    border.color: Theme.colors.cardBorder

    ContentHolder {
        id: holder
        x: panel.horizontalPadding
        y: panel.verticalPadding
        width: panel.width - 2 * x
        height: panel.height - 2 * y
    }
}
