import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// A hint under its parent. Buttons and pressables show one by themselves when given a `tooltip`.
T.ToolTip {
    id: tip

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height + 4 : 0
    implicitWidth: Math.min(360, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: 8
    horizontalPadding: 10
    verticalPadding: 6
    delay: 500
    closePolicy: T.Popup.NoAutoClose
    enabled: false

    contentItem: AppText {
        text: tip.text
        color: Theme.colors.noticeText
        font.pixelSize: Theme.sizes.bodySmall
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        radius: 8
        color: Theme.colors.notice
        border.color: Theme.colors.dialogBorder
    }
}
