import QtQuick
import Starvale.Ui

// A plum card on which a character, under a gold title, says some lines.
GuidePanel {
    id: card

    property alias character: face.character
    property alias portraitSize: face.size
    property alias title: row.title
    property var lines: []

    SpeechRow {
        id: row
        titleColor: Glam.gold
        portrait: GuidePortrait { id: face; circular: true }

        Repeater {
            model: card.lines

            AppText {
                required property string modelData

                width: parent?.width ?? 0
                text: modelData
                color: "white"
                font.pixelSize: 13
            }
        }
    }
}
