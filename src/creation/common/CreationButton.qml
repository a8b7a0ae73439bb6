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
    readonly property color ink: golden ? "#3A2206" : enabled ? Glam.lightGold : "#8A7A9C"

    color: PcColors.card
    borderColor: golden ? Glam.lightGold : enabled ? Glam.border : PcColors.hairline
    borderWidth: 1.5
    hoverEffect: enabled

    GradientBox {
        anchors.fill: parent
        visible: button.golden
        radius: button.radius
        colors: ["#FFF1C4", Glam.gold, "#D9A03C"]
        from: Qt.point(0, -1)
        to: Qt.point(0, 1)
    }
}
