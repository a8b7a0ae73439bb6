import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// Three coaches ask about the wanted photo. Its texts are Korean in every language.
// Fixed: the consultation card shows its texts as written
GlamRimCard {
    id: card

    required property ImageConsultationModel model

    objectName: "image-consultation"
    padding: 18
    Layout.fillWidth: true

    ColumnLayout {
        width: parent.width
        spacing: 10

        AppText { text: "루미의 촬영 노트"; color: Glam.lightGold; font.weight: Font.Bold; font.pixelSize: 17 }

        AppText {
            Layout.fillWidth: true
            visible: card.model.reply !== "" && card.model.index < 3
            text: card.model.reply
            color: Glam.lilac
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: card.model.index < 3
            spacing: 8

            AppText { Layout.fillWidth: true; text: card.model.coach; color: Glam.muted; font.pixelSize: 13 }
            AppText {
                objectName: "consultation-question"
                Layout.fillWidth: true
                text: card.model.question
                font.pixelSize: 18
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                Repeater {
                    model: card.model.options

                    CreationPill {
                        required property string modelData
                        required property int index

                        objectName: "consultation-option-" + index
                        Layout.fillWidth: true
                        implicitHeight: 46
                        fontSize: 15
                        text: modelData
                        enabled: card.model.actionable
                        onClicked: card.model.choose(modelData)
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: card.model.index === 3
            spacing: 8

            Repeater {
                model: card.model.summary

                CreationPill {
                    required property string modelData
                    required property int index

                    objectName: "vevu-answer-" + index
                    Layout.fillWidth: true
                    implicitHeight: 46
                    fontSize: 15
                    text: modelData
                    enabled: card.model.actionable
                    onClicked: card.model.reopen(index)
                }
            }
        }
    }
}
