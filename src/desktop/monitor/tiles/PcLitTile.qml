import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A tile that wears a gold rim and a glow while it is `lit`.
PcTap {
    id: tile

    property bool lit: false

    radius: 12 * Theme.zoom
    color: PcColors.card
    borderColor: lit ? Glam.gold : "#33CDB6E0"
    borderWidth: lit ? 2 : 1
    ScreenReader.checked: lit

    Shadow {
        anchors.fill: parent
        visible: tile.lit
        radius: tile.radius
        color: Qt.alpha(Glam.gold, 0.42)
        blur: 14 * Theme.zoom
        hollow: true
    }
}
