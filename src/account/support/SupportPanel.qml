import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

Panel {
    property bool highlighted: false

    radius: 14 * Theme.zoom
    padding: Math.round(20 * Theme.zoom)
    color: Glam.panel
    border.color: highlighted ? Glam.border : Qt.alpha(Glam.lilac, 0.22)
    Layout.fillWidth: true
}
