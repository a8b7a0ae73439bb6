import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Tells where each main feature is found. Nothing in it can be pressed.
ColumnLayout {
    property alias groups: cards.model

    objectName: "glam-function-map"
    spacing: 8

    Repeater {
        id: cards

        GuidePanel {
            id: card

            required property var modelData

            ColumnLayout {
                width: parent.width
                spacing: 1

                AppText {
                    Layout.bottomMargin: 2
                    text: card.modelData.title
                    color: Glam.gold
                    font.pixelSize: 13
                    font.weight: Font.Black
                    font.letterSpacing: 0.6
                }

                Repeater {
                    model: card.modelData.rows

                    RowLayout {
                        id: row

                        required property var modelData

                        spacing: 8

                        AppText {
                            Layout.fillWidth: true
                            text: row.modelData.name
                            color: "white"
                            font.pixelSize: 13
                            font.bold: true
                        }

                        AppText { text: row.modelData.place; color: Glam.lilac; font.pixelSize: 11 }
                    }
                }
            }
        }
    }
}
