import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcWrap {
    id: view

    required property PcMyWorksModel model

    objectName: "pc-my-works-view"

    PcViewHead {
        title: Pc.tr("내 작품", "MY WORKS")

        PcButton {
            objectName: "works-account"
            text: view.model.member ? Pc.tr("계정 / 로그아웃", "Account") : Pc.tr("로그인", "Sign In")
            fill: Glam.gold
            onClicked: view.model.openLogin()
        }
    }

    ColumnLayout {
        Layout.maximumWidth: 760
        spacing: 10

        ScreenHost {
            Layout.fillWidth: true
            Layout.bottomMargin: 2
            screen: view.model.column
        }

        PcTextGate {
            objectName: "works-questions"
            Layout.fillWidth: true
            title: "Q&A"
            subtitle: Pc.tr("자주 묻는 질문 · 문의하기", "FAQ · ask a question")
            iconName: "help_outline"
            onClicked: view.model.openQuestions()
        }

        PcTextGate {
            objectName: "works-documents"
            Layout.fillWidth: true
            title: Pc.tr("기본서류", "Documents")
            subtitle: Pc.tr("개인정보처리방침 · 이용 안내 · 동의 기록", "Privacy policy · terms · consent records")
            iconName: "description"
            onClicked: view.model.openDocuments()
        }

        PcTextGate {
            objectName: "works-support"
            Layout.fillWidth: true
            title: Pc.tr("고객센터", "Support")
            subtitle: Pc.tr("문의 내역 · 답변 확인", "My inquiries · replies")
            iconName: "support_agent"
            onClicked: view.model.openInquiries()
        }

        PcTextGate {
            objectName: "works-admin"
            Layout.fillWidth: true
            title: Pc.tr("관리자 페이지", "Admin")
            subtitle: Pc.tr("관리자 전용 · 화면에서 바로 수정", "Admins only · edit in place")
            iconName: "admin_panel_settings"
            onClicked: view.model.startEditing()
        }
    }
}
