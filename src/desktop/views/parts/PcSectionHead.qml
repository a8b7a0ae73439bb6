import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

RowLayout {
    id: head

    property alias title: label.text
    // The label of a button at the end; none when empty.
    property alias more: button.text

    signal moreClicked

    Layout.topMargin: 26
    Layout.bottomMargin: 10
    Layout.minimumHeight: 36
    spacing: 16

    PcLine {
        id: label
        color: Glam.gold
        font.pixelSize: 15
        font.weight: Font.Black
        font.letterSpacing: 0.6
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: PcColors.hairline
    }

    PcButton {
        id: button
        objectName: head.objectName && head.objectName + "-more"
        visible: text !== ""
        minimumHeight: 36
        horizontalPadding: 12
        color: Qt.alpha(Glam.gold, hovered ? 0.14 : 0)
        borderColor: "transparent"
        onClicked: head.moreClicked()
    }
}
