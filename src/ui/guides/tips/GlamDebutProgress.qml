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

        ColumnLayout {
            width: parent.width
            spacing: 10

            RowLayout {
                spacing: 10

                Item {
                    implicitWidth: 44
                    implicitHeight: 44

                    Repeater {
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
                }

                ColumnLayout {
                    spacing: 3

                    AppText {
                        Layout.fillWidth: true
                        text: progress.stepLine
                        color: Glam.lightGold
                        font.pixelSize: 12
                        font.weight: Font.ExtraBold
                    }

                    FadingText { Layout.fillWidth: true; text: progress.speakerLine; duration: 300; font.bold: true }
                }
            }

            ProgressLine { color: "#33FFFFFF"; barColor: Glam.pink }
        }
    }
}
