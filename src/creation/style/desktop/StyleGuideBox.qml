import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// What Vevu has to say. It keeps its height for the usual texts, so that nothing below it jumps.
CreationBox {
    id: box

    property alias text: words.text
    property bool alert: false

    implicitHeight: Math.max(150, words.y + words.implicitHeight + 22)
    border.color: alert ? Glam.pink : Glam.rule

    GuidePortrait {
        objectName: "selection-vevu-guide"
        x: 24
        y: 22
        size: 44
        circular: true
        label: "루미 · 사진 선택 안내"
        Accessible.ignored: false
    }

    PcLine {
        id: name
        x: 84
        y: 20
        text: Lang.koEn("루미", "Vevu")
        color: Glam.lightGold
        font.pixelSize: 17
        font.weight: Font.Black
    }

    AppText {
        id: words
        objectName: "selection-guide-text"
        anchors { left: name.left; right: parent.right; rightMargin: 24; top: name.bottom; topMargin: 6 }
        color: box.alert ? "white" : Glam.lilac
        font.pixelSize: 18
        Accessible.role: box.alert ? Accessible.AlertMessage : Accessible.StaticText
    }
}
