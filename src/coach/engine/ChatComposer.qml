import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// The ready-made answers, the answer field and the send button of the waiting question.
ColumnLayout {
    id: composer

    required property CoachEngineModel model

    Layout.fillWidth: true
    spacing: 10

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: composer.model.chips

            delegate: CorvelChip {
                required property string modelData
                objectName: "coach-chip-" + modelData
                text: modelData
                enabled: !composer.model.busy
                onClicked: composer.model.send(modelData)
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        CorvelTextField {
            id: field

            objectName: "coach-answer"
            Layout.fillWidth: true
            placeholderText: Lang.koEn("편하게 말해 주세요", "Say it any way you like")
            limit: 500
            showCounter: false
            text: composer.model.draft
            enabled: !composer.model.busy
            onTextEdited: composer.model.draft = text
            onAccepted: composer.model.send(text)
        }
        CorvelIconButton {
            objectName: "coach-send"
            iconName: "send"
            tooltip: Lang.koEn("보내기", "Send")
            enabled: !composer.model.busy
            onClicked: composer.model.send(composer.model.draft)
        }
    }
}
