import QtQuick
import Starvale.Desktop
import Starvale.Ui

// Features, and where each is found.
Column {
    id: root

    required property var group
    readonly property real u: Theme.zoom

    spacing: Math.round(15 * u)

    PcLine {
        text: root.group.title
        color: Glam.gold
        font.pixelSize: Theme.sizes.text(15)
        font.weight: Font.Black
        font.letterSpacing: root.u
    }

    Repeater {
        model: root.group.rows

        Row {
            id: row

            required property var modelData

            spacing: Math.round(12 * root.u)

            // A name or a place too long for its column takes a further line; every row keeps one size of
            // text, and the map scrolls.
            AppText {
                id: label
                // Where the text is kept larger than the layout, the names take as much more room, up to half.
                width: Math.round(Math.min(168 * font.pixelSize / 14, root.width / 2))
                text: row.modelData.label
                color: "white"
                wrapMode: Text.Wrap
                font.weight: Font.Bold
            }

            AppText {
                width: root.width - label.width - row.spacing
                text: row.modelData.value
                color: Glam.muted
                wrapMode: Text.Wrap
            }
        }
    }
}
