import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A dark label over a monitor's picture, after a tally light when `dot` has a colour.
Rectangle {
    id: pill

    property alias text: label.text
    property alias textColor: label.color
    property alias font: label.font
    property color dot: "transparent"

    implicitWidth: Math.ceil(line.implicitWidth) + 2 * Math.round(label.font.pixelSize * 0.85)
    implicitHeight: label.font.pixelSize * 2
    visible: text !== ""
    radius: height / 2
    color: "#B30B0612"

    Row {
        id: line
        anchors.centerIn: parent
        spacing: Math.round(7 * Theme.zoom)

        PcLine {
            visible: pill.dot.a > 0
            text: "●"
            color: pill.dot
            font.pixelSize: label.font.pixelSize
            Accessible.ignored: true
        }

        PcLine {
            id: label
            font.pixelSize: Theme.sizes.text(14)
            font.weight: Font.ExtraBold
            font.letterSpacing: 0.5
        }
    }
}
