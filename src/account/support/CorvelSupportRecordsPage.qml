import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

SupportStage {
    id: page

    required property SupportRecordsModel model

    title: Lang.koEn("문의 내역", "My inquiries")

    SupportColumn {
        fixedWidth: Math.round(760 * Theme.zoom)

        SupportTitle { text: Lang.koEn("문의하기", "Contact us") }

        SupportPanel {
            visible: page.model.requestNotice !== ""
            highlighted: true

            SupportText { width: parent.width; text: page.model.requestNotice }
        }

        When { active: page.model.sameUser; InquiryForm { model: page.model } }

        SupportButton {
            objectName: "support-sign-in"
            Layout.fillWidth: true
            implicitHeight: Math.round(54 * Theme.zoom)
            visible: !page.model.sameUser
            primary: true
            text: Lang.koEn("로그인 후 문의하기", "Sign in to contact us")
            onClicked: page.model.signIn()
        }
    }

    SupportColumn {
        SupportListHead {
            model: page.model
            title: Lang.koEn("내 문의 내역", "My inquiries")
            refreshText: Lang.koEn("문의 내역 새로고침", "Refresh inquiries")
            onRefreshRequested: page.model.refresh()
        }

        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 0
            spacing: Math.round(10 * Theme.zoom)

            SupportPanel {
                visible: tickets.count === 0
                padding: Math.round(48 * Theme.zoom)

                SupportText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: page.model.sameUser ? Lang.koEn("문의 내역이 없습니다.", "No inquiries yet.")
                                              : Lang.koEn("로그인 후 문의 내역을 확인할 수 있습니다.", "Sign in to see your inquiries.")
                }
            }

            Repeater {
                id: tickets
                model: page.model.tickets

                SupportPanel {
                    id: ticket

                    required property var modelData

                    highlighted: modelData.answered

                    ColumnLayout {
                        width: parent.width
                        spacing: Math.round(10 * Theme.zoom)

                        SupportText { text: ticket.modelData.header; color: Glam.gold; font { pixelSize: Theme.sizes.text(15); bold: true } }
                        SupportText { text: ticket.modelData.message; color: "white" }
                        SupportRule { visible: ticket.modelData.reply !== "" }
                        SupportText { text: ticket.modelData.reply }
                    }
                }
            }
        }
    }
}
