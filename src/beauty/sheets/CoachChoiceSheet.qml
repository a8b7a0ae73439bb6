import QtQuick
import Starvale.Beauty
import Starvale.Ui

// "Meet your coach": the two disciplines that this version coaches.
SheetFrame {
    id: sheet

    required property BeautyCoachChoiceModel model

    title: Lang.koEn("어떤 무대를 준비할까요?", "Meet your coach")
    onDismissRequested: sheet.model.dismiss()

    Repeater {
        model: sheet.model.fields

        ListTile {
            required property var modelData
            objectName: "stage-coach-" + modelData.key
            title: modelData.label
            trailingIconName: "chevron_right"
            onClicked: sheet.model.choose(modelData.key)
        }
    }
}
