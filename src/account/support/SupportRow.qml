import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Desktop
import Starvale.Ui

PcTap {
    id: row

    property string iconName

    implicitHeight: 56
    color: Glam.panel
    borderColor: Qt.alpha(Glam.lilac, 0.22)
    horizontalPadding: 18
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        spacing: 14

        Icon { name: row.iconName; size: 22; color: Glam.gold }
        PcLine { Layout.fillWidth: true; text: row.text; font { pixelSize: 16; bold: true } }
        Icon { name: "chevron_right"; color: Glam.muted }
    }
}
