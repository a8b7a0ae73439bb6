import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

ColumnLayout {
    id: form

    required property EnrollmentModel model

    spacing: 10

    CorvelPageGuide {
        pageKey: "enroll-guardian"
        speaker: CorvelGuideSpeaker.Partner
        koreanText: "보호자에게 안내 문자를 보낼 수 있어요. 보호자가 내용을 읽고 동의를 마치면 이 화면에서 다시 확인해 주세요."
        englishText: "You can send the instructions to your guardian. Once they have reviewed them and given consent, return here to check the status."
    }

    StatusNotice {
        Layout.fillWidth: true
        title: Lang.tr("보호자와 함께 시작해 주세요")
        body: Lang.tr("보호자 휴대전화로 동의 링크를 보냅니다. 앱 설치나 가입 없이 안내를 확인하고 동의할 수 있습니다.")
    }

    CorvelTextField {
        objectName: "guardian-phone"
        enabled: !form.model.busy
        iconName: "smartphone"
        label: Lang.tr("보호자 휴대전화")
        placeholderText: "010-0000-0000"
        inputMethodHints: Qt.ImhDialableCharactersOnly
        text: form.model.phone
        onTextEdited: form.model.phone = text
    }

    GlamJellyButton {
        objectName: "guardian-invite"
        enabled: !form.model.busy
        text: Lang.tr("보호자에게 동의 문자 보내기")
        onClicked: form.model.invite()
    }

    WideButton {
        objectName: "guardian-recheck"
        enabled: !form.model.busy
        iconName: "refresh"
        text: Lang.tr("동의 완료 후 다시 확인")
        onClicked: form.model.reload()
    }
}
