import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A button of the desktop pages: outlined in gold, or filled with `fill`.
CorvelButton {
    id: control

    property color fill: "transparent"
    readonly property bool filled: fill.a > 0
    readonly property bool light: filled && fill.hslLightness > 0.55

    variant: ButtonVariant.Outlined
    reserveSpace: false
    radius: 12 * Theme.zoom
    minimumWidth: 0
    minimumHeight: Math.round(44 * Theme.zoom)
    horizontalPadding: Math.round(18 * Theme.zoom)
    verticalPadding: 0
    color: filled ? Qt.lighter(fill, hovered ? 1.12 : 1) : Qt.alpha(Glam.gold, hovered ? 0.14 : 0.04)
    textColor: light ? PcColors.ink : filled ? "white" : Glam.lightGold
    borderColor: light ? "transparent" : Glam.border
    font.pixelSize: Theme.sizes.flowing(14)
    font.weight: Font.ExtraBold
}
