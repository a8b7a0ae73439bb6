import QtQuick
import Starvale.Creation
import Starvale.Ui

// The picks once more, before they are saved.
Column {
    id: review

    required property StyleEntryModel model
    readonly property StyleColumn column: model.column

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 150
        spacing: 8

        Repeater {
            model: review.model.picks

            StyleImageCard {
                width: 110
                height: 150
                selected: true
                onClicked: review.column.leaveReview()
            }
        }
    }

    AppText {
        width: review.width
        topPadding: 14
        bottomPadding: 6
        text: review.column.proceedLabel
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.sizes.bodyLarge
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        verticalItemAlignment: Grid.AlignVCenter

        CorvelButton {
            objectName: "style-back-to-pick"
            variant: ButtonVariant.Outlined
            text: review.column.backToPickLabel
            onClicked: review.column.leaveReview()
        }
        CorvelButton {
            objectName: "style-make-image"
            text: review.column.makeImageLabel
            enabled: !review.model.busy
            onClicked: review.model.create()
        }
    }
}
