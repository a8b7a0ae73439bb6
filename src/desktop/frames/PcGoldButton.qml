import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The gold pill of a page's main action.
PcTap {
    id: control

    implicitWidth: Math.ceil(label.implicitWidth) + 64
    implicitHeight: 54
    radius: 27

    GradientBox {
        anchors.fill: parent
        radius: control.radius
        colors: ["#FFF1C4", Glam.gold, "#D9A03C"]
        from: Qt.point(0, -1)
        to: Qt.point(0, 1)
    }

    PcLine {
        id: label
        anchors.centerIn: parent
        width: Math.min(Math.ceil(implicitWidth), parent.width - 32)
        text: control.text
        color: "#3A2206"
        font.pixelSize: 17
        font.weight: Font.Black
    }
}
