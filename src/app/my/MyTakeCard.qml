import QtQuick
import QtQuick.Layouts
import Starvale.App
import Starvale.Ui

Panel {
    id: card

    required property MySavedModel saved
    required property var row

    Layout.fillWidth: true
    Layout.bottomMargin: 12

    Column {
        width: parent.width
        spacing: 8

        Row {
            spacing: 12

            GlamOrb {
                iconName: card.row.finished ? "movie" : "videocam"
                gold: card.row.finished
                size: 36
            }

            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: card.row.line
                font.pixelSize: Theme.sizes.titleMedium
                font.weight: Font.DemiBold
            }
        }

        Flow {
            width: parent.width

            CorvelButton {
                objectName: "take-play-" + card.row.key
                role: CorvelActionRole.Navigation
                text: Lang.tr("재생 · 내보내기")
                onClicked: card.saved.play(card.row.key)
            }

            CorvelButton {
                objectName: "take-remake-" + card.row.key
                variant: ButtonVariant.Outlined
                role: CorvelActionRole.Navigation
                text: Lang.tr("이 영상으로 새 필름 만들기")
                onClicked: card.saved.remake(card.row.key)
            }

            CorvelButton {
                objectName: "take-delete-" + card.row.key
                variant: ButtonVariant.Text
                role: CorvelActionRole.Guide
                text: Lang.tr("기기에서 삭제")
                onClicked: card.saved.deleteTake(card.row.key)
            }
        }
    }
}
