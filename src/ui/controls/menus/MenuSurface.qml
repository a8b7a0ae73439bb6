import QtQuick
import Starvale.Ui

// The background of a menu.
Rectangle {
    radius: 14
    color: Theme.glam ? Theme.colors.surface : Theme.colors.dialog
    border.color: Theme.glam ? Theme.colors.outline : Theme.colors.dialogBorder

    Shadow { z: -1; anchors.fill: parent; radius: parent.radius; color: "#80000000"; blur: 20; offsetY: 8 }
}
