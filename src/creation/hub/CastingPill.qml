import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// The hub's pill with a gold outline: gold with dark text when `primary`, else plum with light gold text.
PcTap {
    id: pill

    property bool primary: false

    implicitWidth: Math.ceil(label.implicitWidth) + Math.round(48 * Theme.zoom)
    implicitHeight: Math.round(46 * Theme.zoom)
    radius: height / 2
    color: primary ? "transparent" : "#3A1A4F"
    borderColor: Glam.gold
    borderWidth: 1.5

    Loader {
        anchors.fill: parent
        active: pill.primary
        sourceComponent: GlamGoldFill { radius: pill.radius }
    }
    PcLine {
        id: label
        anchors.centerIn: parent
        width: Math.min(Math.ceil(implicitWidth), parent.width - 28 * Theme.zoom)
        text: pill.text
        color: pill.primary ? Glam.goldInk : Glam.lightGold
        font.pixelSize: Theme.sizes.text(16)
        font.weight: Font.Black
    }
}
