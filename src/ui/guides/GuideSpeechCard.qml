import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A plum card on which a character, under a gold title, says some lines.
GuidePanel {
    id: card

    property alias character: portrait.character
    property alias portraitSize: portrait.size
    property alias title: titleText.text
    property var lines: []

    RowLayout {
        width: parent.width
        spacing: 10

        GuidePortrait { id: portrait; Layout.alignment: Qt.AlignTop; circular: true }

        ColumnLayout {
            spacing: 3

            AppText { id: titleText; Layout.fillWidth: true; color: Glam.gold; font.pixelSize: 12; font.weight: Font.Black }

            Repeater {
                model: card.lines

                AppText {
                    required property string modelData

                    Layout.fillWidth: true
                    text: modelData
                    color: "white"
                    font.pixelSize: 13
                }
            }
        }
    }
}
