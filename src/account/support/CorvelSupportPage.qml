import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

SupportStage {
    id: page

    required property SupportModel model

    component Question: ColumnLayout {
        property string question
        property alias answer: answer.text

        spacing: Math.round(6 * Theme.zoom)

        SupportText { text: "Q. " + parent.question; color: "white"; font { pixelSize: Theme.sizes.text(18); bold: true } }
        SupportText { id: answer }
    }

    title: Lang.koEn("고객센터 · Q&A", "Help & Q&A")

    SupportColumn {
        fixedWidth: Math.round(560 * Theme.zoom)
        spacing: Math.round(8 * Theme.zoom)

        SupportTitle { text: Lang.koEn("무엇을 도와드릴까요?", "How can we help?") }

        SupportRow {
            objectName: "support-terms"
            iconName: "description"
            text: Lang.koEn("이용약관", "Terms of service")
            onClicked: page.model.openTerms()
        }
        SupportRow {
            objectName: "support-point-history"
            iconName: "history"
            text: Lang.koEn("포인트 이용 내역", "Point activity")
            onClicked: page.model.openPointHistory()
        }
        SupportRow {
            objectName: "support-contact"
            iconName: "chat_bubble_outline"
            text: Lang.koEn("문의하기 · 내 문의 내역", "Contact us / my inquiries")
            onClicked: page.model.contact()
        }
        SupportRow {
            objectName: "support-documents"
            iconName: "folder_open"
            text: Lang.koEn("이용 안내 · 동의 기록", "Documents & consent records")
            onClicked: page.model.openDocuments()
        }
        SupportRow {
            objectName: "support-privacy-web"
            iconName: "privacy_tip"
            text: Lang.koEn("개인정보처리방침", "Privacy policy")
            onClicked: page.model.openPrivacyPolicy()
        }
        SupportRow {
            objectName: "support-deletion-web"
            iconName: "open_in_browser"
            text: Lang.koEn("웹에서 계정 삭제 요청", "Account deletion on the web")
            onClicked: page.model.openDeletionPage()
        }
        SupportRow {
            objectName: "support-account-deletion"
            iconName: "person_remove"
            text: Lang.koEn("회원 탈퇴 · 데이터 삭제 요청", "Request account and data deletion")
            onClicked: page.model.requestDeletion()
        }
        SupportRow {
            objectName: "support-ai-report"
            iconName: "flag"
            text: Lang.koEn("AI 결과 신고", "Report an AI result")
            onClicked: page.model.reportResult()
        }
    }

    SupportColumn {
        SupportHead { text: Lang.koEn("자주 묻는 질문", "FAQ") }

        SupportPanel {
            Layout.fillHeight: true
            Layout.maximumHeight: implicitHeight
            padding: 0

            ScrollColumn {
                anchors.fill: parent
                padding: Math.round(28 * Theme.zoom)
                spacing: Math.round(22 * Theme.zoom)

                Question {
                    question: Lang.koEn("Glimra은 어떻게 만드나요?", "How does Glimra work?")
                    answer: Lang.koEn("장면을 선택하고 내 사진과 원하는 키워드를 입력하세요. 동의 후 두 이미지를 함께 제작 엔진에 전달합니다. AI 결과는 샘플과 차이가 날 수 있으며 원본 사진은 유지됩니다.",
                        "Choose a scene, upload your own portrait and add optional keywords. After consent, your portrait and scene are sent together to the image engine. AI output can vary; your original is retained.")
                }
                SupportRule {}
                Question {
                    question: Lang.koEn("제작 결과는 어디에 있나요?", "Where are my results?")
                    answer: Lang.koEn("MY → 내 결과에서 완성된 사진·영상을 비교하고 저장·내보내기 할 수 있습니다. 제작 중 상태는 완성 결과가 아닙니다.",
                        "Open MY → My results to compare, save or export completed images and videos. A pending job is not a completed result.")
                }
                SupportRule {}
                Question {
                    question: Lang.koEn("계약서류는 어디서 출력하나요?", "Where can I print documents?")
                    answer: Lang.koEn("아래 이용 안내 · 동의 기록에서 조회 가능한 기록을 텍스트 파일로 저장한 뒤 폰·PC에서 열어 인쇄하세요. 계약서 원문은 등록된 뒤 제공되며, 동의 기록은 서명된 계약서를 대신하지 않습니다.",
                        "Open Documents & consent records below. Export available records as a text file, then open it on your phone or PC and print. Full contract originals will appear only after they are registered; a consent log is not a signed contract.")
                }
            }
        }
    }

    SupportColumn {
        fixedWidth: Math.round(610 * Theme.zoom) // All eleven logos.

        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalPadding: Math.round(8 * Theme.zoom)
            verticalPadding: 0

            OfficialSiteLinks { Layout.fillWidth: true }
        }
    }
}
