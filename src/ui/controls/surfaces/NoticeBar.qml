import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The surface of a passing notice, with an optional action and close button.
Rectangle {
    id: root

    property alias text: message.text
    property alias actionText: action.text
    property bool closable: false

    signal actionTriggered
    signal closeRequested

    component NoticeButton: CorvelButton {
        variant: ButtonVariant.Text
        minimumWidth: 36
        minimumHeight: 36
        verticalPadding: 4
        textColor: Theme.colors.accent
        borderColor: "transparent"
        font.weight: Font.Bold
    }

    implicitWidth: Math.min(720, Math.max(320, Math.ceil(row.implicitWidth) + 32))
    implicitHeight: Math.max(52, row.implicitHeight + 8)
    radius: Theme.shapes.noticeRadius
    color: Theme.colors.notice
    border.color: Theme.colors.dialogBorder

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Shadow { z: -1; anchors.fill: parent; radius: root.radius; blur: 18; offsetY: 6 }

    RowLayout {
        id: row
        x: 20
        width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        AppText {
            id: message
            Layout.fillWidth: true
            topPadding: 10
            bottomPadding: 10
            rightPadding: 8
            color: Theme.colors.noticeText
            wrapMode: Text.Wrap
        }

        NoticeButton {
            id: action
            objectName: "notice-action"
            visible: text !== ""
            onClicked: root.actionTriggered()
        }

        NoticeButton {
            objectName: "notice-close"
            visible: root.closable
            iconName: "close"
            horizontalPadding: 0
            tooltip: Lang.tr("닫기")
            onClicked: root.closeRequested()
        }
    }
}
