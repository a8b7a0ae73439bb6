import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// Every roster coach; a card answers its coach.
GlamPage {
    id: page

    required property CoachChoiceModel model

    title: Lang.tr("코치 변경 · 12명")
    actions: [LanguageAction {}]

    GridLayout {
        Layout.fillWidth: true
        columns: TextScale.exceeds(16, 24) || width < 900 ? 1 : 2
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            model: page.model.coaches

            FlowCoachCard {
                required property var modelData
                objectName: "coach-choice-" + modelData.id
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                coach: modelData
                onClicked: page.model.choose(modelData.id)
            }
        }
    }
}
