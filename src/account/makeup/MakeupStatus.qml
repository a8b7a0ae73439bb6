import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// What stands above a list of makeup records: progress, and why the list is empty or out of date.
ColumnLayout {
    id: status

    required property MakeupScreen model
    property bool loading
    // Empty while there is nothing to say about an empty list.
    property string emptyText
    readonly property bool failed: model.sameUser && model.failed
    readonly property string text: !model.sameUser ? Lang.tr("로그인 후 확인할 수 있어요.") : failed ? "" : emptyText

    visible: loading || failed || text !== ""
    spacing: 12

    ProgressLine { visible: status.loading }

    AppText {
        Layout.fillWidth: true
        visible: text !== ""
        text: status.text
        color: Glam.muted
        horizontalAlignment: Text.AlignHCenter
        padding: 32
        font.pixelSize: 16
    }

    WideButton {
        objectName: "makeup-retry"
        visible: status.failed
        enabled: !status.model.busy
        iconName: "refresh"
        text: Lang.tr("다시 확인하기")
        onClicked: status.model.load()
    }
}
