import QtQuick
import Starvale.Desktop
import Starvale.Ui

DialogFrame {
    id: dialog

    required property PcTextEditorModel model

    implicitWidth: 520 + 2 * padding
    title: Lang.tr("글자 바꾸기")
    text: Lang.tr("기본값: %1").arg(model.defaultText)

    CorvelTextArea {
        id: field
        objectName: "pc-edit-text"
        focus: true
        minimumLines: 1
        text: dialog.model.currentText
        Accessible.name: dialog.title
        Component.onCompleted: selectAll()
    }

    actions: [
        CorvelButton {
            objectName: "pc-edit-restore"
            variant: ButtonVariant.Text
            text: Lang.tr("기본값으로 되돌리기")
            onClicked: dialog.model.apply("")
        },
        CorvelButton {
            objectName: "pc-edit-cancel"
            variant: ButtonVariant.Text
            text: Lang.tr("취소")
            onClicked: dialog.model.dismiss()
        },
        CorvelButton {
            objectName: "pc-edit-apply"
            text: Lang.tr("적용")
            onClicked: dialog.model.apply(field.text)
        }
    ]
}
