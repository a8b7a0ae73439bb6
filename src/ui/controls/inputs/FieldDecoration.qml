import QtQuick
import Starvale.Ui

// The background of a field: its box, floating label, placeholder and icon, with the helper or error text
// and the counter underneath. `field` has label, helperText, errorText, iconName and placeholderText.
Item {
    id: root

    required property Item field
    required property bool empty
    property bool focused: field.activeFocus
    property string counterText
    readonly property bool failed: field.errorText !== ""
    readonly property bool floating: focused || !empty
    readonly property real textLeft: field.iconName ? 48 : 16
    // Below the floating label, which grows with the system's text scale.
    readonly property real textTop: field.label ? Math.max(25, Math.ceil(8 + floatingLabel.implicitHeight * 0.75)) : 16
    readonly property real textBottom: field.label ? 7 : 16
    readonly property real supportHeight: support.text || counterText ? Math.ceil(support.implicitHeight) + 6 : 0
    readonly property color accent: failed ? Theme.colors.error : Theme.colors.fieldFocusBorder
    // What names the field: its label, else its placeholder. A reader is told that it labels the field.
    readonly property Item labelItem: field.label ? floatingLabel : placeholder

    opacity: field.enabled ? 1 : 0.5

    Rectangle {
        width: root.width
        height: root.height - root.supportHeight
        radius: Theme.shapes.fieldRadius
        color: Theme.colors.field
        border.width: root.focused ? Theme.shapes.fieldFocusBorderWidth : 1
        border.pixelAligned: false
        border.color: root.focused || root.failed ? root.accent
                    : root.field.hovered && root.field.enabled ? Theme.colors.fieldLabel : Theme.colors.fieldBorder
    }

    Icon { x: 14; y: 17; size: 22; name: root.field.iconName; color: Theme.colors.fieldIcon }

    AppText {
        id: floatingLabel
        x: root.textLeft
        y: root.floating ? 7 : 16
        width: (root.width - x - root.field.rightPadding) / scale
        scale: root.floating ? 0.75 : 1
        transformOrigin: Item.TopLeft
        text: root.field.label
        color: root.focused || root.failed ? root.accent : Theme.colors.fieldLabel
        font.pixelSize: Theme.sizes.bodyLarge
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true

        Behavior on y { enabled: !Motion.reduced; NumberAnimation { duration: 120 } }
        Behavior on scale { enabled: !Motion.reduced; NumberAnimation { duration: 120 } }
    }

    AppText {
        id: placeholder
        x: root.textLeft
        y: root.textTop
        width: root.width - x - root.field.rightPadding
        height: root.height - root.supportHeight - y
        visible: root.empty && (root.floating || !root.field.label)
        text: root.field.placeholderText
        font: root.field.font
        color: Qt.alpha(Theme.colors.fieldLabel, 0.7)
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    AppText {
        id: support
        x: 16
        anchors.bottom: parent.bottom
        width: counter.x - x - (root.counterText ? 12 : 0)
        text: root.field.errorText || root.field.helperText
        color: root.failed ? Theme.colors.error : Theme.colors.mutedText
        font.pixelSize: Theme.sizes.bodySmall
        wrapMode: Text.Wrap
    }

    AppText {
        id: counter
        x: root.width - width - 16
        y: support.y
        text: root.counterText
        color: Theme.colors.mutedText
        font.pixelSize: Theme.sizes.bodySmall
    }
}
