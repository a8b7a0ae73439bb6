import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// The login page for a guest, who signs in or signs up.
ColumnLayout {
    id: form

    required property LoginModel model
    readonly property bool signingUp: model.step === LoginModel.New
    readonly property bool idle: !model.busy

    function submit() {
        if (model.canSubmit) {
            form.forceActiveFocus()
            model.submitEmail()
        }
    }

    spacing: 10
    Component.onCompleted: email.forceActiveFocus()

    AppText {
        Layout.fillWidth: true
        visible: form.signingUp
        text: Lang.tr("01 나이 확인  ·  02 계정 만들기  ·  03 이메일 인증")
        color: Glam.lightGold
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
    }

    WideButton {
        objectName: "birth-date"
        visible: form.signingUp
        enabled: form.idle
        iconName: "calendar_today"
        text: form.model.birthLabel
        onClicked: form.model.chooseBirth()
    }

    When {
        active: form.model.tooYoung

        StatusNotice {
            objectName: "login-too-young"
            title: Lang.tr("지금은 스타일 예시를 둘러보세요")
            body: Lang.tr("서비스 대상은 만 13세 이상입니다. 만 13세는 보호자 사전 동의를 완료한 뒤 가입할 수 있습니다.")

            NoticeButton { text: Lang.tr("예시로 돌아가기"); onClicked: form.model.dismiss() }
        }
    }

    CorvelTextField {
        id: email
        objectName: "login-email"
        enabled: form.idle
        iconName: "mail_outline"
        label: Lang.tr("이메일")
        placeholderText: "name@example.com"
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        text: form.model.email
        onTextEdited: form.model.email = text
        onAccepted: password.forceActiveFocus()
    }

    CorvelTextField {
        id: password

        property bool hidden: true

        objectName: "login-password"
        enabled: form.idle
        iconName: "lock_outline"
        label: form.signingUp ? Lang.tr("비밀번호 (6자 이상)") : Lang.koEn("비밀번호", "Password")
        echoMode: hidden ? TextInput.Password : TextInput.Normal
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        text: form.model.password
        onTextEdited: form.model.password = text
        onAccepted: form.submit()

        trailing: FieldButton {
            objectName: "login-password-visibility"
            iconName: password.hidden ? "visibility" : "visibility_off"
            tooltip: password.hidden ? Lang.koEn("비밀번호 표시", "Show password") : Lang.koEn("비밀번호 숨기기", "Hide password")
            onClicked: password.hidden = !password.hidden
        }
    }

    GlamJellyButton {
        objectName: "email-submit"
        Layout.topMargin: 6
        enabled: form.model.canSubmit
        text: form.signingUp ? Lang.tr("인증 메일 받고 가입하기") : Lang.tr("로그인")
        onClicked: form.submit()
    }

    LinkButton {
        objectName: "login-forgot"
        visible: !form.signingUp
        enabled: form.idle && form.model.serviceReady
        text: Lang.tr("비밀번호를 잊으셨나요?")
        onClicked: form.model.sendMail(true)
    }

    WideButton {
        objectName: "switch-account-mode"
        enabled: form.idle
        text: form.signingUp ? Lang.tr("이미 계정이 있어요 · 로그인") : Lang.tr("새 계정 만들기")
        onClicked: form.model.switchMode()
    }

    RowLayout {
        spacing: 14

        Divider { color: Glam.rule }
        AppText { text: Lang.koEn("또는", "or"); color: Glam.muted; font.pixelSize: 12 }
        Divider { color: Glam.rule }
    }

    WideButton {
        objectName: "login-google"
        enabled: form.model.canSubmit
        color: !enabled ? look.background : hovered ? "white" : "#F3EEF7"
        textColor: enabled ? "#24122E" : look.foreground
        text: Lang.tr("Google로 계속하기")
        onClicked: form.model.continueWithGoogle()
    }
}
