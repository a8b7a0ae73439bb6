import QtQuick
import QtQuick.Layouts
import Starvale.Ui
import "."

RowLayout {
    id: root

    property bool agreed: true
    property int choice: 0

    spacing: 40

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        spacing: 14

        Heading { text: "CorvelTextField · CorvelTextArea · CorvelDropdown" }
        CorvelTextField { label: Sample.word; placeholderText: Sample.title; helperText: Sample.sentence }
        CorvelTextField { label: Sample.word; text: Sample.title; limit: 40; errorText: Sample.problem }
        CorvelTextField { placeholderText: Sample.title; iconName: "search" }

        CorvelTextField {
            label: Sample.word
            text: "starlight"
            iconName: "lock_outline"
            echoMode: reveal.checked ? TextInput.Normal : TextInput.Password
            trailing: FieldButton { id: reveal; checkable: true; iconName: "visibility"; tooltip: Sample.word }
        }

        CorvelTextField { label: Sample.word; text: Sample.title; enabled: false }
        CorvelTextArea { label: Sample.word; text: Sample.sentence; limit: 240 }
        CorvelDropdown { label: Sample.word; model: [Sample.title, Sample.action, Sample.problem] }
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        spacing: 2

        Heading { text: "CorvelCheckBox · CorvelRadio · CorvelSwitch" }
        CorvelCheckBox { text: Sample.title; subtitle: Sample.sentence; checked: root.agreed; onToggleRequested: value => root.agreed = value }
        CorvelCheckBox { text: Sample.word; checked: !root.agreed; onToggleRequested: value => root.agreed = !value }
        CorvelCheckBox { text: Sample.word; enabled: false }
        CorvelRadio { text: Sample.title; checked: root.choice === 0; onClicked: root.choice = 0 }
        CorvelRadio { text: Sample.action; checked: root.choice === 1; onClicked: root.choice = 1 }
        CorvelSwitch { text: Sample.title; checked: root.agreed; onToggleRequested: value => root.agreed = value }
        CorvelSwitch { text: Sample.action; checked: !root.agreed; onToggleRequested: value => root.agreed = !value }

        Heading { text: "CorvelSlider · ProgressLine · Spinner" }
        CorvelSlider { id: slider; label: Sample.word; value: 0.6 }
        CorvelSlider { label: Sample.word; from: 1; to: 5; stepSize: 1; value: 2; valueText: value }
        ProgressLine { Layout.margins: 14; value: slider.value }
        ProgressLine { Layout.margins: 14 }

        RowLayout {
            Layout.margins: 14
            spacing: 20

            Spinner {}
            Spinner { size: 18 }
            Spinner { value: slider.value }
        }
    }
}
