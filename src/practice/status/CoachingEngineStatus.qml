import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// The coaching connection of a session's coach, asked for on a press.
ColumnLayout {
    id: status

    required property CoachingStatusModel model

    spacing: 6

    CorvelButton {
        objectName: "coaching-status-check"
        variant: ButtonVariant.Outlined
        role: CorvelActionRole.Guide
        iconName: "hub"
        text: status.model.busy ? Lang.koEn("연결 확인 중…", "Checking connection…")
                                : Lang.koEn("코칭 연결 확인", "Check coaching connection")
        enabled: !status.model.busy
        onClicked: status.model.check()
    }

    AppText {
        objectName: "coaching-status-message"
        Layout.fillWidth: true
        visible: text !== ""
        text: status.model.message
        color: Glam.lightGold
        wrapMode: Text.Wrap
    }
}
