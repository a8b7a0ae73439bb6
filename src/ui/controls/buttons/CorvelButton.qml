import QtQuick
import Starvale.Ui

// A button with a caption and an optional icon. The theme styles its `variant`, unless it is given a `role`.
HoverButton {
    id: control

    property int variant: ButtonVariant.Filled
    property int role: CorvelActionRole.Themed
    property string iconName
    property string trailingIconName
    property real iconSize: 18
    // Shows a spinner in place of the icon.
    property bool busy: false
    property var look: Theme.buttons.look(variant, role, enabled, hovered, down, visualFocus)
    property color color: look.background
    property color textColor: look.foreground
    property color borderColor: look.border
    // The look's unless given, as a selected choice's thicker border.
    property real borderWidth: look.borderWidth

    radius: look.base.radius
    minimumWidth: look.base.minimumWidth
    minimumHeight: look.base.minimumHeight
    horizontalPadding: look.base.horizontalPadding
    verticalPadding: look.base.verticalPadding
    spacing: 8
    font.pixelSize: Theme.sizes.flowing(look.base.fontSize)
    font.weight: look.base.fontWeight
    font.letterSpacing: look.base.letterSpacing

    background: ButtonSurface {
        look: control.look
        radius: control.radius
        fill: control.color
        borderColor: control.visualFocus ? control.Theme.colors.focusRing : control.borderColor
        borderWidth: control.borderWidth

        FocusInlay { active: control.visualFocus && control.color.hslLightness > 0.5; radius: control.radius }
    }

    contentItem: Item {
        id: content

        readonly property real gap: control.text ? control.spacing : 0
        readonly property real before: leading.active ? leading.width + gap : 0
        readonly property real after: trailing.active ? trailing.width + gap : 0
        readonly property real slack: Math.floor((width - before - after - caption.contentWidth) / 2)

        implicitWidth: before + Math.ceil(unwrapped.implicitWidth) + after
        implicitHeight: Math.max(control.text ? caption.implicitHeight : 0, leading.height, trailing.height)

        Loader {
            id: leading
            x: content.slack
            anchors.verticalCenter: parent.verticalCenter
            active: control.busy || control.iconName !== ""
            sourceComponent: control.busy ? spinner : icon

            Component {
                id: spinner
                Spinner { size: 16; strokeWidth: 2; color: control.textColor }
            }

            Component {
                id: icon
                Icon { name: control.iconName; size: control.iconSize; color: control.textColor }
            }
        }

        // A wrapping text's own implicit width wavers with its width, which would make a binding loop.
        AppText { id: unwrapped; visible: false; text: control.text; font: control.font; wrapMode: Text.NoWrap }

        AppText {
            id: caption
            x: content.before
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, content.width - content.before - content.after)
            text: control.text
            font: control.font
            color: control.textColor
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }

        Loader {
            id: trailing
            x: content.width - content.slack - width
            anchors.verticalCenter: parent.verticalCenter
            active: control.trailingIconName !== ""
            sourceComponent: Icon { name: control.trailingIconName; size: control.iconSize; color: control.textColor }
        }
    }
}
