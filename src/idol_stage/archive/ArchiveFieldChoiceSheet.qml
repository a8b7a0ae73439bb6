import QtQuick
import QtQuick.Layouts
import Starvale.IdolStage
import Starvale.Ui

// The gallery's coach chooser: one button a field.
// Fixed: the archive shows its labels as written, its chooser's title as well
SheetFrame {
    id: sheet

    required property ArchiveFieldChoiceModel model

    objectName: "archive-field-choice"
    title: "강사 선택"
    onDismissRequested: sheet.model.dismiss()

    Repeater {
        model: sheet.model.fields

        CorvelButton {
            required property string modelData

            objectName: "archive-field-" + modelData
            text: modelData.toUpperCase()
            variant: ButtonVariant.Outlined
            Layout.fillWidth: true
            onClicked: sheet.model.choose(modelData)
        }
    }
}
