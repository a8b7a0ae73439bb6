import QtQuick
import Starvale.Desktop
import Starvale.Ui

// Rows of a label and its value. Each of `facts` has a `label` and a `value`.
Rectangle {
    id: box

    property var facts: []
    readonly property real rowHeight: Math.round(44 * Theme.zoom)

    implicitHeight: rowHeight * facts.length
    radius: 12 * Theme.zoom
    color: Glam.panel
    border.color: PcColors.hairline

    Repeater {
        model: box.facts

        Item {
            id: row

            required property int index
            required property var modelData
            readonly property real labelWidth: Math.round(96 * Theme.zoom)

            x: Math.round(16 * Theme.zoom)
            y: box.rowHeight * index
            width: box.width - 2 * x
            height: box.rowHeight

            Rectangle {
                visible: row.index > 0
                width: parent.width
                height: 1
                color: "#1AFFFFFF"
            }

            PcLine {
                anchors.verticalCenter: parent.verticalCenter
                width: row.labelWidth
                text: row.modelData.label
                color: Glam.muted
            }

            PcLine {
                x: row.labelWidth
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: row.modelData.value
                font.pixelSize: Theme.sizes.text(15)
                font.weight: Font.DemiBold
            }
        }
    }
}
