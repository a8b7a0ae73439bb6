import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

ColumnLayout {
    id: form

    required property EnrollmentModel model

    spacing: 10

    CorvelPageGuide {
        pageKey: "enroll-details"
        speaker: CorvelGuideSpeaker.Partner
        koreanText: "생년월일을 선택하고 자료 처리 안내를 읽어 주세요. 가입 정보를 저장하면 다음 단계를 확인할 수 있어요."
        englishText: "Select your birth date and read the data-use notice. After saving your registration details, you can see the next step."
    }

    AppText {
        Layout.fillWidth: true
        text: Lang.tr("서비스는 만 13세부터 이용할 수 있습니다. 만 13세는 가입 정보 저장 전에 보호자 동의를 완료해야 합니다.")
        color: Glam.lilac
    }

    WideButton {
        objectName: "birth-date"
        enabled: !form.model.busy
        iconName: "calendar_today"
        text: form.model.birthLabel
        onClicked: form.model.chooseBirth()
    }

    LinkButton {
        objectName: "enrollment-terms-link"
        visible: form.model.hasTerms
        trailingIconName: "open_in_new"
        text: Lang.koEn("이용약관 전문 보기", "Read full terms of service")
        onClicked: form.model.openTerms()
    }

    CorvelCheckBox {
        objectName: "enrollment-accept"
        enabled: !form.model.busy
        text: Lang.tr("가입 및 자료 처리 안내를 확인했습니다.")
        subtitle: Lang.tr("설문과 선택 자료를 코칭·영상 제작에 사용하며 요청 시 Google·MiniMax에 전송합니다. 결과는 공개 게시되지 않습니다. 보호자 동의가 필요한 경우 다음 단계에서 진행합니다.")
        checked: form.model.accepted
        onToggleRequested: value => form.model.accepted = value
    }

    GlamJellyButton {
        objectName: "enrollment-register"
        enabled: form.model.canRegister
        text: Lang.tr("가입 정보 저장하고 계속하기")
        onClicked: form.model.saveRegistration()
    }
}
