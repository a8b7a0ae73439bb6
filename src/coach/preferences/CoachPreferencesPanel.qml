import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// The learner's preferences for one field, folded under SETTINGS.
GlamRimCard {
    id: panel

    required property CoachPreferencesModel model

    objectName: "coach-preferences"
    padding: 14

    component Choice: CorvelDropdown {
        required property string which
        required property var entries
        required property int chosen

        objectName: label + ":" + panel.model.resetCount
        model: entries.map(entry => entry.label)
        currentIndex: chosen
        enabled: !panel.model.saving
        onActivated: index => panel.model.choose(which, index)
    }

    ExpansionTile {
        objectName: "coach-preferences-settings"
        width: parent.width
        title: "SETTINGS"
        iconName: "tune"
        expanded: false

        Choice { label: Lang.tr("연령대 (선택)"); which: "ageBand"; entries: panel.model.ageBands; chosen: panel.model.ageBand }
        Choice { label: Lang.tr("설명"); which: "tone"; entries: panel.model.tones; chosen: panel.model.tone }
        Choice {
            label: Lang.tr("이 분야의 경험")
            which: "experience"
            entries: panel.model.experiences
            chosen: panel.model.experience
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            CorvelButton {
                objectName: "coach-preferences-save"
                role: CorvelActionRole.Guide
                text: panel.model.saving ? "SAVING…" : "SAVE"
                enabled: !panel.model.saving
                onClicked: panel.model.save()
            }
            CorvelButton {
                objectName: "coach-preferences-reset"
                role: CorvelActionRole.Guide
                variant: ButtonVariant.Outlined
                text: "RESET"
                enabled: !panel.model.saving
                onClicked: panel.model.reset()
            }
        }

        AppText {
            objectName: "coach-preferences-message"
            Layout.fillWidth: true
            visible: text !== ""
            text: panel.model.message
            color: Glam.lightGold
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }
}
