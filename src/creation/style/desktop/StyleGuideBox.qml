import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// What Vevu has to say. It keeps its height for the usual texts, so that nothing below it jumps.
CreationBox {
    id: box

    property alias text: words.text
    property bool alert: false

    implicitHeight: Math.max(Math.round(150 * Theme.zoom),
                             words.y + words.implicitHeight + Math.round(22 * Theme.zoom))
    border.color: alert ? Glam.pink : Glam.rule

    GuidePortrait {
        id: portrait
        objectName: "selection-vevu-guide"
        x: Math.round(24 * Theme.zoom)
        y: Math.round(22 * Theme.zoom)
        size: Math.round(44 * Theme.zoom)
        circular: true
        label: Lang.tr("루미 · 사진 선택 안내")
        Accessible.ignored: false
    }

    PcLine {
        id: name
        x: portrait.x + portrait.width + Math.round(16 * Theme.zoom)
        y: Math.round(20 * Theme.zoom)
        text: Lang.koEn("루미", "Vevu")
        color: Glam.lightGold
        font.pixelSize: Theme.sizes.text(17)
        font.weight: Font.Black
    }

    AppText {
        id: words
        objectName: "selection-guide-text"
        anchors {
            left: name.left
            right: parent.right
            rightMargin: Math.round(24 * Theme.zoom)
            top: name.bottom
            topMargin: Math.round(6 * Theme.zoom)
        }
        color: box.alert ? "white" : Glam.lilac
        font.pixelSize: Theme.sizes.text(18)
        Accessible.role: box.alert ? Accessible.AlertMessage : Accessible.StaticText
    }
}
