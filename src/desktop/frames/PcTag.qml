import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A word or two in a small gold-outlined pill.
Rectangle {
    property alias text: label.text
    property alias textColor: label.color
    property alias font: label.font

    implicitWidth: Math.ceil(label.implicitWidth) + Math.round(18 * Theme.zoom)
    implicitHeight: Math.ceil(label.font.pixelSize * 2)
    visible: text !== ""
    radius: height / 2
    color: Qt.alpha(Glam.plum, 0.8)
    border.color: Glam.border

    AppText {
        id: label
        anchors.centerIn: parent
        color: Glam.lightGold
        font.pixelSize: Theme.sizes.text(11)
        font.weight: Font.ExtraBold
        font.letterSpacing: 0.6
    }
}
