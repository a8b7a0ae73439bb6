import QtQuick
import Starvale.Creation
import Starvale.Ui

// The count and the actions: side by side, or stacked during the review and with large text.
Rectangle {
    id: bar

    required property StyleEntryModel model
    readonly property StyleColumn column: model.column
    readonly property bool stacked: column.reviewMode || TextScale.exceeds(14, 21)

    height: content.height + 24
    color: Glam.panel

    Rectangle { width: parent.width; height: 1; color: Glam.rule }

    Grid {
        id: content

        readonly property real room: Math.min(608, bar.width - 32)

        anchors.centerIn: parent
        columns: bar.stacked ? 1 : 2
        columnSpacing: 12
        rowSpacing: 6
        verticalItemAlignment: Grid.AlignVCenter

        AppText {
            objectName: "selection-count"
            width: bar.stacked ? content.room : (content.room - 12) * 2 / 5
            text: bar.model.picks.count + " / 5 " + Lang.tr("선택")
            horizontalAlignment: bar.stacked ? Text.AlignHCenter : Text.AlignLeft
            font.pixelSize: Theme.sizes.titleMedium
            font.weight: Font.Bold
        }

        Row {
            id: actions

            readonly property real room: bar.stacked ? content.room : (content.room - 12) * 3 / 5
            readonly property real share: bar.column.splitActions ? (room - spacing) / 2 : room

            spacing: 10

            CorvelButton {
                objectName: "selection-save-only"
                visible: bar.column.splitActions
                width: actions.share
                minimumHeight: 48
                reserveSpace: false
                variant: ButtonVariant.Outlined
                text: bar.model.busy ? Lang.koEn("처리 중…", "Working…") : Lang.koEn("이미지 선택", "Select images")
                enabled: bar.model.canSave
                onClicked: bar.model.saveSelectionOnly()
            }

            CorvelGuideTarget {
                width: actions.share
                active: false

                CorvelButton {
                    objectName: bar.column.splitActions ? "selection-create-image" : "selection-main-action"
                    minimumHeight: 48
                    reserveSpace: false
                    text: bar.column.mainLabel
                    enabled: bar.column.mainEnabled
                    onClicked: bar.column.runMainAction()
                }
            }
        }
    }
}
