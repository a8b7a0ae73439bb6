import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A section's heading, with a note at its right end.
Item {
    property alias text: heading.text
    property alias note: note.text

    width: parent?.width ?? 0
    height: Math.max(Math.round(26 * Theme.zoom), heading.implicitHeight)

    PcLine {
        id: heading
        color: Glam.lightGold
        font.pixelSize: Theme.sizes.text(16)
        font.weight: Font.ExtraBold
    }

    PcLine {
        id: note
        anchors.right: parent.right
        anchors.baseline: heading.baseline
        color: PcColors.caption
        font.pixelSize: Theme.sizes.text(13)
    }
}
