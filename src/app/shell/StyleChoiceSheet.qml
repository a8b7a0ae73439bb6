import QtQuick
import Starvale.App
import Starvale.Ui

SheetFrame {
    id: sheet

    required property StyleChoiceModel model

    Repeater {
        model: sheet.model.titles

        ListTile {
            required property int index
            required property string modelData

            objectName: "style-choice-" + index
            title: modelData
            trailingIconName: "chevron_right"
            onClicked: sheet.model.choose(index)
        }
    }
}
