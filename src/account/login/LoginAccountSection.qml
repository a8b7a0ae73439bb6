import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// The login page for somebody who is signed in.
ColumnLayout {
    id: section

    required property LoginModel model
    readonly property bool verified: model.step === LoginModel.Ready

    enabled: !model.busy
    spacing: 10

    StatusNotice {
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        title: section.verified ? Lang.tr("이메일 인증 완료") : Lang.tr("이메일 인증이 필요해요")
        body: section.model.address
    }

    GlamJellyButton {
        objectName: "login-continue"
        text: section.verified ? Lang.tr("계속하기") : Lang.tr("이메일 인증 확인")
        onClicked: section.model.proceed()
    }

    WideButton {
        objectName: "login-resend"
        visible: !section.verified
        iconName: "mail_outline"
        text: Lang.tr("인증 메일 다시 보내기")
        onClicked: section.model.sendMail(false)
    }

    WideButton {
        objectName: "login-enrollment"
        iconName: "assignment_ind"
        text: Lang.tr("가입 정보 · 보호자 동의")
        onClicked: section.model.openEnrollment()
    }

    WideButton {
        objectName: "login-sign-out"
        iconName: "exit_to_app"
        text: Lang.tr("다른 계정으로 로그인")
        onClicked: section.model.signOut()
    }
}
