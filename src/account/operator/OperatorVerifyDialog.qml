import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

DialogFrame {
    id: dialog

    required property OperatorVerifyModel model

    function verify() {
        const typed = password.text
        password.clear()
        model.usePassword(typed)
    }

    implicitWidth: 540
    title: Lang.koEn("운영자 본인 확인", "Verify administrator")
    text: Lang.koEn("현재 관리자 계정으로 다시 인증합니다.", "Verify again with your current administrator account.")
    actions: [
        CorvelButton { variant: ButtonVariant.Text; text: Lang.koEn("취소", "Cancel"); onClicked: dialog.model.dismiss() },
        CorvelButton {
            objectName: "operator-verify-google"
            visible: dialog.model.hasGoogle
            variant: ButtonVariant.Outlined
            text: Lang.koEn("Google 계정으로 본인 확인", "Verify with Google")
            onClicked: dialog.model.useGoogle()
        },
        CorvelButton {
            objectName: "operator-verify"
            visible: dialog.model.hasPassword
            text: Lang.koEn("본인 확인", "Verify")
            onClicked: dialog.verify()
        }
    ]

    CorvelTextField {
        id: password
        objectName: "operator-password"
        visible: dialog.model.hasPassword
        focus: true
        label: Lang.koEn("비밀번호", "Password")
        echoMode: TextInput.Password
        onAccepted: dialog.verify()
    }
}
