import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Shows one file of sections/ at a time. To add a section, add a NameSection.qml there.
Window {
    id: window

    required property var sections
    required property string section
    required property string themeName
    required property string language

    width: 1366
    height: 900
    visible: true
    title: "Starvale components"
    color: Theme.colors.background
    Theme.name: themeName

    Binding { target: Lang; property: "code"; value: window.language }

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

            Choices { model: window.sections; current: window.section; onChosen: value => window.section = value }

            Choices {
                model: ["corvel", "beauty", "r62Beauty", "glam"]
                current: window.themeName
                onChosen: value => window.themeName = value
            }

            Choices { model: ["ko", "en", "hi"]; current: window.language; onChosen: value => window.language = value }
        }

        Divider {}

        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            maximumWidth: 1500

            Loader { objectName: "section"; Layout.fillWidth: true; source: `sections/${window.section}Section.qml` }
        }
    }
}
