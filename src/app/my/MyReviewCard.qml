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

        AppText {
            width: parent.width
            text: card.row.line
            color: Theme.colors.gold
        }

        AppText {
            width: parent.width
            text: card.row.summary
            font.pixelSize: Theme.sizes.titleLarge
        }

        AppText {
            width: parent.width
            visible: text !== ""
            text: card.row.steps
        }

        AppText {
            width: parent.width
            text: card.row.limitations
            color: Theme.colors.mutedText
        }

        ScreenHost {
            width: parent.width
            visible: screen !== null
            screen: card.row.report
        }

        CorvelButton {
            objectName: "review-delete-" + card.row.key
            variant: ButtonVariant.Text
            role: CorvelActionRole.Guide
            text: Lang.tr("기기 분석 기록 삭제")
            onClicked: card.saved.deleteReview(card.row.key)
        }
    }
}
