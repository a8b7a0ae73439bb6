import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// A full desktop page. Its children are the control column, beside `stage`; or else `body` takes their place.
// Inside the shell's view area it has no title bar.
Item {
    id: frame

    default property alias side: sideColumn.data
    // A column: give its items `Layout.fillWidth` and a height.
    property alias stage: stageColumn.data
    property alias body: bodyArea.data
    property alias title: bar.title
    property alias actions: bar.actions
    property alias scrollKey: scroll.objectName
    property alias spacing: sideColumn.spacing
    property real sideWidth: 470
    // Gives `body` the whole area, without a margin. Either way the body anchors itself in its parent.
    property bool bodyFill: false
    // How far the body reaches below its area's top, where it grows past the area: the body then scrolls.
    property real bodyReach: 0
    readonly property alias scrollArea: scroll
    readonly property bool embedded: Pc.isEmbedded(frame)

    Theme.name: "glam"

    GlamBackdrop {
        anchors.fill: parent
        anchors.topMargin: frame.embedded ? 0 : bar.height

        ScrollColumn {
            id: scroll
            anchors.fill: parent
            visible: bodyArea.children.length === 0
            maximumWidth: 1640
            horizontalPadding: 32
            topPadding: 22
            bottomPadding: 40

            RowLayout {
                spacing: 28

                ColumnLayout {
                    id: sideColumn
                    Layout.alignment: Qt.AlignTop
                    Layout.fillHeight: false
                    Layout.minimumWidth: frame.width >= 1280 ? frame.sideWidth : 380
                    Layout.maximumWidth: Layout.minimumWidth
                    spacing: 12
                }

                ColumnLayout {
                    id: stageColumn
                    Layout.alignment: Qt.AlignTop
                    Layout.fillHeight: false
                    Layout.maximumWidth: Infinity
                    spacing: 12
                }
            }
        }

        ScrollArea {
            id: bodyScroll

            readonly property real bottomMargin: frame.bodyFill ? 0 : 24

            anchors.fill: parent
            visible: !scroll.visible
            contentHeight: Math.max(height, bodyArea.y + frame.bodyReach + bottomMargin)

            Item {
                id: bodyArea
                x: frame.bodyFill ? 0 : 40
                y: frame.bodyFill ? 0 : 20
                // The guides' tab hangs 70 wide at the window's right edge; the body ends before it.
                width: bodyScroll.width - x - (frame.bodyFill ? 0 : 80)
                height: bodyScroll.height - y - bodyScroll.bottomMargin
            }
        }
    }

    PageBar {
        id: bar
        height: 58
        visible: !frame.embedded
        centred: true
        color: PcColors.bar
        ruleColor: Glam.rule
        titleColor: Glam.lightGold
    }
}
