import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Shows one file of sections/ at a time. To add a section, add a NameSection.qml there.
Window {
    id: window

    required property var sections
    // The chosen `section`, `theme` and `language`.
    required property var options

    width: 1366
    height: 900
    visible: true
    title: "Starvale components"
    color: Theme.colors.background
    Theme.name: options.theme

    component Choices: Row {
        id: choices

        property var model
        property string current

        signal chosen(string value)

        spacing: 6

        Repeater {
            model: choices.model

            CorvelChip {
                required property string modelData

                text: modelData
                selected: choices.current === modelData
                onClicked: choices.chosen(modelData)
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flow {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 28

            Choices {
                model: window.sections
                current: window.options.section
                onChosen: value => window.options.section = value
            }

            Choices {
                model: ["corvel", "beauty", "r62Beauty", "glam"]
                current: window.options.theme
                onChosen: value => window.options.theme = value
            }

            Choices {
                model: ["ko", "en", "hi"]
                current: window.options.language
                onChosen: value => window.options.language = value
            }
        }

        Divider {}

        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            maximumWidth: 1500

            Loader { objectName: "section"; Layout.fillWidth: true; source: `sections/${window.options.section}Section.qml` }
        }
    }
}
