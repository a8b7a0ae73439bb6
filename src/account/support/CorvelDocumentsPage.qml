import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

SupportStage {
    id: page

    required property DocumentsModel model

    component Record: SupportPanel {
        property alias title: heading.text
        property alias json: json.text

        Layout.fillHeight: true
        Layout.preferredHeight: Math.round(1 * Theme.zoom)

        ColumnLayout {
            anchors.fill: parent

            SupportHead { id: heading }

            ScrollColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true
                padding: 0

                SelectableText { id: json; Layout.fillWidth: true; color: Glam.lilac; font { family: "monospace"; pixelSize: Theme.sizes.text(16) } }
            }
        }
    }

    title: Lang.koEn("이용 안내 · 동의 기록", "Documents & records")

    SupportColumn {
        fixedWidth: Math.round(700 * Theme.zoom)

        SupportTitle { text: Lang.koEn("기본서류", "Documents") }

        SupportText {
            Layout.bottomMargin: Math.round(8 * Theme.zoom)
            text: Lang.koEn("공개 문서와 개인 동의 기록은 별개입니다. 문서 열람만으로 동의가 기록되지 않습니다. 아래에는 기존에 실제 기록된 본인의 동의만 표시하고 내보냅니다.",
                "Public documents and personal consent records are separate. Opening a document does not record acceptance. Only your existing recorded consents are shown and exported below.")
        }

        SupportRow {
            objectName: "support-terms-link"
            visible: page.model.hasTerms
            iconName: "description"
            text: Lang.koEn("이용약관 전문 보기", "Read full terms of service")
            onClicked: page.model.openTerms()
        }

        SupportRow {
            objectName: "support-privacy-link"
            iconName: "privacy_tip"
            text: Lang.koEn("개인정보 처리방침", "Privacy policy")
            onClicked: page.model.openPrivacyPolicy()
        }
    }

    SupportColumn {
        SupportListHead {
            model: page.model
            title: Lang.koEn("내 동의 기록", "My consent records")
            refreshText: Lang.koEn("기록 다시 조회", "Refresh records")
            onRefreshRequested: page.model.load()
        }

        SupportText {
            text: page.model.sameUser ? "" : Lang.koEn("로그인 후 본인의 기록을 확인할 수 있습니다.", "Sign in to view your records.")
        }

        SupportText { objectName: "support-notice"; text: page.model.notice; color: Glam.lightGold }

        Record {
            visible: page.model.hasRecords
            title: Lang.koEn("가입 · 보호자 동의 기록", "Registration / guardian consent records")
            json: page.model.registration
        }

        Record {
            visible: page.model.hasRecords
            title: Lang.koEn("AI 이미지 처리 동의 기록", "AI image processing consent records")
            json: page.model.imageConsents
        }

        SupportButton {
            objectName: "support-export"
            Layout.fillWidth: true
            implicitHeight: Math.round(54 * Theme.zoom)
            visible: page.model.hasRecords
            enabled: !page.model.busy
            primary: true
            iconName: "download"
            text: Lang.koEn("동의 기록 저장 · 출력", "Save records for printing")
            onClicked: page.model.exportRecords()
        }
    }
}
