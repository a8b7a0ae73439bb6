import QtQuick
import Starvale.Desktop
import Starvale.Ui

// Rows of a label and its value. Each of `facts` has a `label` and a `value`.
Rectangle {
    id: box

    property var facts: []

    implicitHeight: 44 * facts.length
    radius: 12
    color: Glam.panel
    border.color: PcColors.hairline

    Repeater {
        model: box.facts

        Item {
            id: row

            required property int index
            required property var modelData

            x: 16
            y: 44 * index
            width: box.width - 32
            height: 44

            Rectangle {
                visible: row.index > 0
                width: parent.width
                height: 1
                color: "#1AFFFFFF"
            }

            PcLine {
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                text: row.modelData.label
                color: Glam.muted
            }

            PcLine {
                x: 96
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x
                text: row.modelData.value
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
        }
    }
}
