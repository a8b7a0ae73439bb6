import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Starvale.Ui

// An entry of a PopupMenu. `checked` only shows a mark: the screen changes it in answer to `triggered`.
T.MenuItem {
    id: control

    property string iconName

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: visible ? 44 : 0
    horizontalPadding: 14
    hoverEnabled: true
    onToggled: toggle()

    Accessible.name: text
    Accessible.checked: checked
    Keys.onPressed: event => ButtonKeys.clickOnEnter(control, event)

    background: Rectangle {
        radius: 9
        color: control.down ? Theme.colors.pressed : control.highlighted ? Theme.colors.focused : "transparent"
    }

    contentItem: RowLayout {
        spacing: 12
        opacity: control.enabled ? 1 : 0.45

        Icon { visible: name !== ""; name: control.iconName; size: 20 }

        AppText {
            Layout.fillWidth: true
            text: control.text
            color: control.checked ? Theme.colors.primary : Theme.colors.text
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        Icon { visible: control.checked; name: "check"; size: 18; color: Theme.colors.primary }
    }

    HandCursor {}
}
