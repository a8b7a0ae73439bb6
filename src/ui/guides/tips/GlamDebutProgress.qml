import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Keeps the member company while a debut image is made.
DebutProgressState {
    id: progress

    objectName: "debut-progress"
    implicitWidth: 360
    implicitHeight: panel.height + 10
    Layout.fillWidth: true

    Panel {
        id: panel
        y: 10
        width: progress.width
        padding: 12
        radius: 16
        color: Glam.panel
        border.color: Glam.border

        Column {
            width: parent.width
            spacing: 10

            SpeechRow {
                title: progress.stepLine

                portrait: Repeater {
                    model: [GuideCharacter.Vevu, GuideCharacter.Vuv]

                    GuidePortrait {
                        required property int modelData

                        character: modelData
                        size: 44
                        radius: 12
                        opacity: character === progress.speaking ? 1 : 0

                        Behavior on opacity { NumberAnimation { duration: 300 } }
                    }
                }

                FadingText { width: parent.width; text: progress.speakerLine; duration: 300; font.bold: true }
            }

            ProgressLine { width: parent.width; color: "#33FFFFFF"; barColor: Glam.pink }
        }
    }
}
