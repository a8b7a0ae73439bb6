import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

AccountStage {
    id: page

    required property EnrollmentModel model
    readonly property bool idle: !model.busy

    title: Lang.tr("나의 시작 준비")

    StageHeading {
        Layout.bottomMargin: 8
        kicker: "READY FOR YOUR NEXT SCENE"
        headline: Lang.tr("나만의 룩을 위한\n마지막 준비.")
        line: Lang.tr("가입 정보를 한 번 확인하면, 코칭과 메이크업에서 이어서 사용할 수 있어요.")
    }

    ProgressLine { visible: page.model.busy }
    AppText { Layout.fillWidth: true; visible: page.model.busy; text: Lang.tr("가입 정보를 확인하고 있습니다."); color: Glam.muted }

    When {
        active: page.model.recoveryTitle !== ""
        onLoaded: page.reveal(item)

        StatusNotice {
            objectName: "member-recovery"
            enabled: page.idle
            tint: Glam.pink
            title: page.model.recoveryTitle
            body: page.model.recoveryBody

            NoticeButton { visible: !page.model.needsAccount; text: Lang.tr("연결 다시 확인"); onClicked: page.model.reload() }
            NoticeButton {
                text: page.model.needsAccount ? Lang.tr("회원가입 · 로그인") : Lang.tr("로그인 · 계정 확인")
                onClicked: page.model.account()
            }
            NoticeButton { text: Lang.tr("이전 화면으로"); onClicked: page.model.leave(false) }
        }
    }

    When {
        active: page.model.step === EnrollmentModel.Verification

        StatusNotice {
            enabled: page.idle
            title: Lang.tr("메일 확인 후 계속할 수 있어요")
            body: Lang.tr("가입한 이메일로 받은 인증 링크를 누른 후 인증을 확인해 주세요.")

            NoticeButton { text: Lang.tr("이메일 인증 화면 열기"); onClicked: page.model.account() }
            NoticeButton { text: Lang.tr("인증 후 다시 확인"); onClicked: page.model.reload() }
        }
    }

    When { active: page.model.step === EnrollmentModel.Registration; RegistrationForm { model: page.model } }
    When { active: page.model.step === EnrollmentModel.Guardian; GuardianForm { model: page.model } }

    When {
        active: page.model.step === EnrollmentModel.NotEligible

        StatusNotice {
            title: Lang.tr("지금은 예시를 둘러보세요")
            body: Lang.tr("현재 계정은 가입 연령 조건을 충족하지 않습니다. 개인 사진 업로드와 제작은 시작되지 않습니다.")

            NoticeButton { text: Lang.tr("이전 화면으로"); onClicked: page.model.leave(false) }
        }
    }

    When {
        active: page.model.step === EnrollmentModel.Active

        ColumnLayout {
            spacing: 14

            StatusNotice {
                Layout.fillWidth: true
                title: Lang.tr("나의 시작 준비가 끝났어요")
                body: Lang.tr("이제 설문과 메이크업 안내를 이어갈 수 있습니다.")
            }

            GlamJellyButton {
                objectName: "enrollment-done"
                enabled: page.idle
                text: Lang.tr("내 룩 시작하기")
                onClicked: page.model.leave(true)
            }
        }
    }

    When {
        active: page.model.step === EnrollmentModel.Unlisted

        StatusNotice {
            title: Lang.tr("가입 상태를 다시 확인해 주세요")
            body: Lang.tr("현재 상태에서 다음 단계로 이동할 수 없습니다.")

            NoticeButton { enabled: page.idle; text: Lang.tr("다시 확인"); onClicked: page.model.reload() }
        }
    }

    When {
        active: page.model.notice !== ""
        onLoaded: page.reveal(item)

        StatusNotice { title: Lang.tr("요청 접수"); body: page.model.notice }
    }

    LinkButton {
        objectName: "enrollment-close"
        enabled: page.idle
        text: Lang.tr("이전 화면으로 돌아가기")
        onClicked: page.model.leave(false)
    }
}
