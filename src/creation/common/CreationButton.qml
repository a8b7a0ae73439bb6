import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// The ground of the creation pages' buttons: gold when `primary`, else dark, and dimmed while disabled.
// Draw its content in `ink`.
PcTap {
    id: button

    property bool primary: false
    readonly property bool golden: primary && enabled
    readonly property color ink: golden ? Glam.goldInk : enabled ? Glam.lightGold : "#8A7A9C"

    color: PcColors.card
    borderColor: golden ? Glam.lightGold : enabled ? Glam.border : PcColors.hairline
    borderWidth: 1.5
    hoverEffect: enabled

    GlamGoldFill { visible: button.golden; radius: button.radius }
}
