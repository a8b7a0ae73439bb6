import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

GlamRimCard {
    id: panel

    required property PointAccountModel model

    padding: 24

    ColumnLayout {
        width: parent.width
        spacing: 10

        RowLayout {
            spacing: 18

            GlamOrb { size: 56; gold: true; iconName: "stars" }

            ColumnLayout {
                spacing: 0

                AppText { Layout.fillWidth: true; text: Lang.koEn("보유 포인트", "Your points"); color: "white"; font.bold: true }
                AppText {
                    objectName: "point-balance"
                    Layout.fillWidth: true
                    text: panel.model.balance
                    color: Glam.gold
                    font { pixelSize: 28; weight: Font.Black }
                }
            }
        }

        AppText { Layout.fillWidth: true; visible: text !== ""; text: panel.model.remark; color: Glam.lilac }

        Repeater {
            model: panel.model.events

            ColumnLayout {
                id: entry

                required property var modelData

                spacing: 2

                Divider { Layout.bottomMargin: 8 }
                AppText { Layout.fillWidth: true; text: entry.modelData.title; font.pixelSize: 16 }
                AppText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: entry.modelData.subtitle
                    color: Glam.muted
                    font.pixelSize: 12
                }
            }
        }

        LinkButton {
            objectName: "point-refresh"
            enabled: panel.model.sameUser && !panel.model.busy
            busy: panel.model.busy
            iconName: "refresh"
            text: panel.model.busy ? Lang.koEn("조회 중", "Loading") : Lang.koEn("잔액·내역 다시 조회", "Refresh balance / activity")
            onClicked: panel.model.reload()
        }
    }
}
