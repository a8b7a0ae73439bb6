import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

GlamRimCard {
    id: card

    required property MyAccountModel model

    objectName: "my-account-card"
    padding: 18

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            spacing: 16

            GlamOrb { size: 52; gold: card.model.member; iconName: card.model.member ? "verified_user_outlined" : "person_outline" }

            ColumnLayout {
                spacing: 0

                AppText { Layout.fillWidth: true; text: card.model.status; color: Glam.gold; font.pixelSize: 12 }
                AppText { Layout.fillWidth: true; text: card.model.heading; font { pixelSize: 20; weight: Font.Bold } }
                AppText { Layout.fillWidth: true; visible: text !== ""; text: card.model.email; color: Glam.lilac }
            }
        }

        RowLayout {
            spacing: 12

            AppText { Layout.fillWidth: true; text: card.model.description; color: Glam.muted }

            CorvelButton {
                objectName: "my-account-button"
                role: CorvelActionRole.Navigation
                text: card.model.member ? Lang.tr("내 계정 · 로그아웃") : Lang.tr("로그인")
                onClicked: card.model.enter()
            }
        }
    }
}
