import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// One of the coach's questions: options to choose among, or a written answer.
GlamRimCard {
    id: card

    required property var row
    property bool editable: true

    signal optionChosen(string optionId)
    signal answerWritten(string text)

    padding: 20

    ColumnLayout {
        width: parent.width
        spacing: 10

        AppText {
            Layout.fillWidth: true
            text: card.row.prompt
            font.pixelSize: Theme.sizes.titleLarge
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }

        Repeater {
            model: card.row.single ? card.row.options : []

            delegate: CorvelOptionButton {
                required property var modelData
                objectName: "intake-" + card.row.key + "-" + modelData.id
                Layout.fillWidth: true
                text: modelData.label
                selected: modelData.chosen
                enabled: card.editable
                onClicked: card.optionChosen(modelData.id)
            }
        }

        CorvelTextArea {
            objectName: "intake-text-" + card.row.key
            Layout.fillWidth: true
            visible: !card.row.single
            label: Lang.koEn("나의 답변", "Your answer")
            minimumLines: 2
            limit: 500
            enabled: card.editable
            Component.onCompleted: text = card.row.text
            onTextEdited: card.answerWritten(text)
        }

        AppText {
            Layout.fillWidth: true
            visible: card.row.hint !== ""
            text: card.row.hint
            color: Glam.muted
            font.pixelSize: Theme.sizes.bodySmall
            wrapMode: Text.Wrap
        }
    }
}
