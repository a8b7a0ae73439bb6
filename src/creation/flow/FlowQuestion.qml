import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// One question of the taste stage: a card an answer, with its example picture.
ColumnLayout {
    id: question

    required property CreationFlowModel model
    required property string title
    required property string key
    /// "value", "label" and "image" of each answer.
    required property var choices
    readonly property string chosen: key === "mood" ? model.mood : model.outcome
    readonly property int columns: TextScale.exceeds(16, 24) ? 2 : choices.length

    spacing: 10

    AppText {
        Layout.fillWidth: true
        text: Lang.tr(question.title)
        font.pixelSize: Theme.sizes.titleLarge
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }

    GridLayout {
        Layout.fillWidth: true
        columns: question.columns
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: question.choices

            Pressable {
                id: card

                required property var modelData
                readonly property bool selected: question.chosen === modelData.value

                objectName: "flow-" + question.key + "-" + modelData.value
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Lang.tr(modelData.label)
                enabled: !question.model.busy
                radius: 16
                color: selected ? "#33EDF65E" : Glam.panel
                borderColor: selected ? "#EDF65E" : Glam.border
                borderWidth: selected ? 2 : 1
                hoverKind: CorvelHoverKind.Card
                onClicked: question.model.choose(question.key, modelData.value)

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    ContentImage {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(width * 0.62, 220)
                        Layout.margins: 8
                        Layout.bottomMargin: 0
                        reference: card.modelData.image
                        radius: 12
                        alignY: 0.12
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 12
                        Layout.topMargin: 0
                        spacing: 8

                        Icon {
                            name: card.selected ? "radio_button_checked" : "radio_button_unchecked"
                            color: card.selected ? "#EDF65E" : Glam.muted
                            size: 20
                        }

                        AppText {
                            Layout.fillWidth: true
                            text: Lang.tr(card.modelData.label)
                            font.pixelSize: Theme.sizes.titleMedium
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }

    AppText {
        text: Lang.tr("사진은 분위기 예시입니다.")
        color: Glam.muted
        font.pixelSize: Theme.sizes.bodySmall
    }
}
