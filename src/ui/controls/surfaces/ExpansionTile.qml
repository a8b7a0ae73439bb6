import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A list tile that unfolds its children, which stand in a ColumnLayout.
ColumnLayout {
    id: root

    default property alias content: body.data
    property alias title: header.title
    property alias subtitle: header.subtitle
    property alias iconName: header.iconName
    property alias font: header.font
    property alias horizontalPadding: header.horizontalPadding
    property alias contentSpacing: body.spacing
    property alias expanded: header.checked

    signal toggled

    spacing: 0

    ListTile {
        id: header
        objectName: root.objectName ? root.objectName + "-header" : ""
        checkable: true
        trailingIconName: checked ? "expand_less" : "expand_more"
        onToggled: root.toggled()
    }

    ColumnLayout {
        id: body
        visible: root.expanded
        spacing: 8
        Layout.leftMargin: header.horizontalPadding
        Layout.rightMargin: header.horizontalPadding
        Layout.topMargin: 4
        Layout.bottomMargin: 12
    }
}
