import QtQuick
import Starvale.Desktop
import Starvale.Ui

// Rows of a label and its value. Each of `facts` has a `label` and a `value`. A long value takes a second line, and
// its row grows, rather than being cut.
Rectangle {
    id: box

    property var facts: []
    readonly property real rowHeight: Math.round(44 * Theme.zoom)

    implicitHeight: rows.height
    radius: 12 * Theme.zoom
    color: Glam.panel
    border.color: PcColors.hairline

    Column {
        id: rows
        width: box.width

        Repeater {
            model: box.facts

            Item {
                id: row

                required property int index
                required property var modelData
                readonly property real labelWidth: Math.round(96 * Theme.zoom)

                x: Math.round(16 * Theme.zoom)
                width: box.width - 2 * x
                height: Math.max(box.rowHeight, value.implicitHeight + Math.round(20 * Theme.zoom))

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
                    id: value
                    x: row.labelWidth
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x
                    text: row.modelData.value
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    font.pixelSize: Theme.sizes.text(15)
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
