import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

AccountStage {
    id: page

    required property LoginModel model
    readonly property bool isEntry: model.step === LoginModel.Entry
    readonly property bool isGuest: isEntry || model.step === LoginModel.New

    title: model.title

    CorvelBrand { Layout.alignment: Qt.AlignHCenter; visible: !page.isEntry; size: page.compact ? 28 : 48 }

    StageHeading {
        kicker: page.isEntry ? "" : "YOUR NEXT CHAPTER"
        headline: page.model.headline
        line: page.isEntry ? "" : Lang.tr("설문으로 찾는 나의 스타일,\n메이크업에서 나만의 필름까지.")
    }

    When {
        active: page.model.serviceReady

        CorvelPageGuide {
            pageKey: page.model.guide.key
            speaker: CorvelGuideSpeaker.Partner
            koreanText: page.model.guide.korean
            englishText: page.model.guide.english
        }
    }

    When {
        active: !page.model.serviceReady

        StatusNotice {
            title: Lang.tr("로그인 연결을 준비하고 있어요")
            body: Lang.tr("지금은 가입 서버에 연결할 수 없습니다. 다시 연결하거나, 먼저 스타일 예시를 둘러보세요.")

            NoticeButton { text: Lang.tr("연결 다시 확인"); enabled: !page.model.busy; onClicked: page.model.retryService() }
            NoticeButton { text: Lang.tr("예시 둘러보기"); enabled: !page.model.busy; onClicked: page.model.dismiss() }
        }
    }

    When { active: !page.isGuest; LoginAccountSection { model: page.model } }
    When { active: page.isGuest; LoginForm { model: page.model } }

    ProgressLine { objectName: "login-progress"; visible: page.model.busy }

    When {
        active: page.model.notice !== ""
        onLoaded: page.reveal(item)

        StatusNotice { objectName: "login-notice"; title: Lang.tr("다음 단계 안내"); body: page.model.notice }
    }

    When {
        active: page.model.error !== ""
        onLoaded: page.reveal(item)

        StatusNotice {
            objectName: "login-error"
            enabled: !page.model.busy
            tint: Glam.pink
            title: Lang.tr("여기서 해결할 수 있어요")
            body: page.model.error

            NoticeButton { visible: page.model.offersLogin; text: Lang.tr("이 이메일로 로그인"); onClicked: page.model.loginInstead() }
            NoticeButton { visible: page.model.offersReset; text: Lang.tr("비밀번호 재설정"); onClicked: page.model.sendMail(true) }
            NoticeButton { text: Lang.tr("예시 둘러보기"); onClicked: page.model.dismiss() }
        }
    }

    LinkButton {
        objectName: "login-close"
        text: Lang.tr("둘러보기로 돌아가기")
        enabled: !page.model.busy
        onClicked: page.model.dismiss()
    }
}
