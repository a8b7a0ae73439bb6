import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The gold heading of a section, with its own room above and below and an optional link at its end.
Item {
    id: root

    property alias title: titleText.text
    property alias actionLabel: link.text
    property alias actionKey: link.objectName

    signal action

    implicitWidth: titleText.implicitWidth + (link.visible ? link.width : 0)
    implicitHeight: 18 + titleText.implicitHeight + 8
    Layout.fillWidth: true

    GlamGoldText {
        id: titleText
        y: 18
        width: root.width - (link.visible ? link.width + 8 : 0)
        size: 14
        italic: true
        maxLines: 1
        Accessible.role: Accessible.Heading
    }

    Pressable {
        id: link
        anchors.right: parent.right
        anchors.verticalCenter: titleText.verticalCenter
        visible: text !== ""
        radius: 8
        padding: 4
        hoverEffect: false
        onClicked: root.action()

        AppText { text: link.text; color: Glam.lightGold; font.pixelSize: 12; Accessible.ignored: true }
    }
}
