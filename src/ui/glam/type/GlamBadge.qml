import QtQuick
import Starvale.Ui

// A small gold label, or a pink one when `hot`.
Rectangle {
    id: badge

    property alias text: caption.text
    property bool hot: false

    implicitWidth: Math.ceil(caption.implicitWidth) + 22
    implicitHeight: caption.implicitHeight + 8
    radius: 12
    color: hot ? "#CC2A0828" : "#29F2C25A"
    border.color: hot ? "#FF7CC8" : "#B3F2C25A"

    AppText {
        id: caption
        anchors.centerIn: parent
        width: Math.min(Math.ceil(implicitWidth), badge.width - 20)
        color: badge.hot ? "#FFD1EE" : "#FFE9B0"
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        font.pixelSize: Theme.sizes.text(11)
        font.weight: Font.ExtraBold
        font.letterSpacing: 1.2
    }
}
