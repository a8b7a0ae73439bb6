import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A row with an icon, a title, a subtitle and a trailing icon. `leading` and `trailing` take other items.
// Set `hoverEffect` for a tile that lifts, and clear `interactive` for one that only informs.
HoverButton {
    id: control

    property string title
    property string subtitle
    property string iconName
    property string trailingIconName
    property bool selected: false
    property bool interactive: true
    property color color: selected ? Qt.alpha(Theme.colors.primary, 0.08) : "transparent"
    property color iconColor: selected ? Theme.colors.primary : Theme.colors.icon
    property color textColor: selected ? Theme.colors.primary : Theme.colors.text
    property alias leading: leadingRow.data
    property alias trailing: trailingRow.data

    text: title
    radius: 10
    minimumHeight: 56
    horizontalPadding: 16
    verticalPadding: 10
    font.pixelSize: Theme.sizes.bodyLarge
    hoverKind: CorvelHoverKind.Card
    hoverEffect: false
    handCursor: interactive
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus

    Layout.fillWidth: true
    ScreenReader.role: interactive ? Accessible.Button : Accessible.StaticText
    ScreenReader.description: subtitle
    ScreenReader.selected: selected

    background: RowHighlight {
        button: control
        washed: control.interactive
        radius: control.radius
        color: control.color
    }

    contentItem: RowLayout {
        spacing: 16
        opacity: control.enabled ? 1 : 0.5

        Icon { visible: name !== ""; name: control.iconName; color: control.iconColor }

        RowLayout { id: leadingRow; visible: children.length > 0; Layout.fillWidth: false }

        TitledText {
            title: control.title
            subtitle: control.subtitle
            font: control.font
            color: control.textColor
        }

        RowLayout { id: trailingRow; visible: children.length > 0; Layout.fillWidth: false }

        Icon { visible: name !== ""; name: control.trailingIconName; color: Theme.colors.mutedText }
    }
}
