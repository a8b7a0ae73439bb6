import QtQuick
import QtQuick.Layouts
import Starvale.Ui

DialogFrame {
    id: dialog

    required property CopyLinkModel model

    title: Lang.koEn("브라우저에서 열기", "Open in your browser")
    actions: CorvelButton {
        objectName: "copy-link"
        role: CorvelActionRole.Guide
        text: Lang.koEn("링크 복사", "Copy link")
        onClicked: dialog.model.copy()
    }

    SelectableText { Layout.fillWidth: true; text: dialog.model.url }
}
