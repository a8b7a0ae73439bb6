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

            Column {
                width: parent.width
                spacing: 2

                AppText {
                    bottomPadding: 2
                    text: card.modelData.title
                    color: Glam.gold
                    font.pixelSize: 13
                    font.weight: Font.Black
                    font.letterSpacing: 0.6
                }

                Repeater {
                    model: card.modelData.rows

                    AppText {
                        id: feature

                        required property var modelData

                        width: parent?.width ?? 0
                        rightPadding: place.width + 8
                        text: modelData.name
                        color: "white"
                        font.pixelSize: 13
                        font.bold: true

                        AppText {
                            id: place
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: feature.modelData.place
                            color: Glam.lilac
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }
    }
}
