import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Desktop
import Starvale.Ui

PcTap {
    id: row

    property string iconName

    implicitHeight: Math.round(56 * Theme.zoom)
    color: Glam.panel
    borderColor: Qt.alpha(Glam.lilac, 0.22)
    horizontalPadding: Math.round(18 * Theme.zoom)
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        spacing: Math.round(14 * Theme.zoom)

        Icon { name: row.iconName; size: Math.round(22 * Theme.zoom); color: Glam.gold }
        PcLine { Layout.fillWidth: true; text: row.text; font { pixelSize: Theme.sizes.text(16); bold: true } }
        Icon { name: "chevron_right"; color: Glam.muted }
    }
}
