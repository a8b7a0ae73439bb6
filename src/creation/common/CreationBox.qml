import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// The quiet plum box of the creation pages.
Rectangle {
    radius: 20
    color: Glam.panel
    border.color: Glam.rule
    Layout.fillWidth: true
}
