import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The surface of a dialog: `title`, an optional `text`, the children in a column that scrolls when the
// dialog is given less than its height, and `actions`, which stack when they do not fit in a row.
Item {
    id: root

    default property alias content: body.content
    property alias title: titleText.text
    property alias text: bodyText.text
    property alias actions: actionGrid.data
    property alias spacing: body.spacing
    property alias color: surface.color
    property real padding: 24

    implicitWidth: 480
    implicitHeight: column.implicitHeight + column.anchors.topMargin + column.anchors.bottomMargin

    Accessible.role: Accessible.Dialog
    Accessible.name: title
    Keys.forwardTo: [body]

    Shadow { anchors.fill: parent; radius: surface.radius; color: "#80000000"; blur: 32; offsetY: 12 }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: Theme.shapes.dialogRadius
        color: Theme.colors.dialog
        border.color: Theme.colors.dialogBorder
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.topMargin: root.padding
        anchors.bottomMargin: root.padding - 6
        spacing: 10

        AppText {
            id: titleText
            Layout.fillWidth: true
            Layout.leftMargin: root.padding
            Layout.rightMargin: root.padding
            visible: text !== ""
            color: Theme.colors.dialogTitle
            font.pixelSize: Theme.sizes.dialogTitle
            font.weight: Font.Bold
            wrapMode: Text.Wrap
        }

        ScrollColumn {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalPadding: root.padding
            verticalPadding: 6

            AppText {
                id: bodyText
                Layout.fillWidth: true
                visible: text !== ""
                color: Theme.colors.dialogText
                font.pixelSize: Theme.sizes.dialogBody
                wrapMode: Text.Wrap
            }
        }

        GridLayout {
            id: actionGrid

            readonly property real rowWidth: Array.from(visibleChildren).reduce((sum, item) => sum + item.implicitWidth, 0)

            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.maximumWidth: root.width - 2 * Layout.rightMargin
            Layout.rightMargin: root.padding - 6
            visible: children.length > 0
            flow: rowWidth > Layout.maximumWidth ? GridLayout.TopToBottom : GridLayout.LeftToRight
            rowSpacing: 0
            columnSpacing: 0
        }
    }
}
