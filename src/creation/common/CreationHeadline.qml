import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// A small label above a gold headline.
Column {
    id: heading

    property alias label: labelText.text
    property alias text: headline.text

    spacing: 2

    PcLine { id: labelText; color: Glam.pink; font.pixelSize: Theme.sizes.text(16); font.weight: Font.ExtraBold; font.letterSpacing: 2 * Theme.zoom }
    PcGoldTitle { id: headline; width: heading.width; size: 48; Accessible.role: Accessible.Heading }
}
