import QtQuick
import Starvale.Desktop
import Starvale.Ui

// Features, and where each is found.
Column {
    id: root

    required property var group

    spacing: 15

    PcLine {
        text: root.group.title
        color: Glam.gold
        font.pixelSize: 15
        font.weight: Font.Black
        font.letterSpacing: 1
    }

    Repeater {
        model: root.group.rows

        Row {
            id: row

            required property var modelData

            spacing: 12

            PcLine {
                width: 168
                text: row.modelData.label
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                font.weight: Font.Bold
            }

            PcLine {
                width: root.width - 180
                text: row.modelData.value
                color: Glam.muted
            }
        }
    }
}
