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
    // A failed read says so above its retry button, so that an empty page is never taken for an empty list.
    readonly property string text: !model.sameUser ? Lang.tr("로그인 후 확인할 수 있어요.")
        : failed ? Lang.tr("지금은 불러오지 못했어요. 잠시 후 다시 확인해 주세요.") : emptyText

    visible: loading || failed || text !== ""
    spacing: 12

    ProgressLine { visible: status.loading }

    AppText {
        Layout.fillWidth: true
        visible: text !== ""
        text: status.text
        color: Glam.muted
        horizontalAlignment: Text.AlignHCenter
        padding: status.failed ? 12 : 32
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
