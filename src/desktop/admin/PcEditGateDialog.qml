import QtQuick
import Starvale.Desktop
import Starvale.Ui

DialogFrame {
    id: dialog

    required property PcEditGateModel model

    title: Lang.tr("관리자 인증")

    CorvelTextField {
        id: password
        objectName: "pc-edit-password"
        focus: true
        echoMode: TextInput.Password
        placeholderText: Lang.tr("패스워드 입력")
        errorText: dialog.model.refused ? Lang.tr("패스워드가 일치하지 않습니다.") : ""
        onAccepted: dialog.model.submit(text)
    }

    actions: [
        CorvelButton {
            objectName: "pc-edit-cancel"
            variant: ButtonVariant.Text
            text: Lang.tr("취소")
            onClicked: dialog.model.dismiss()
        },
        CorvelButton {
            objectName: "pc-edit-start"
            text: Lang.tr("편집 시작")
            onClicked: dialog.model.submit(password.text)
        }
    ]
}
