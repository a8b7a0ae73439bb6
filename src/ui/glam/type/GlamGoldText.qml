import QtQuick
import Starvale.Ui

// Heavy lettering in polished gold. `maxLines` above 0 cuts it with an ellipsis.
GradientText {
    property real size: 22
    property bool italic: false
    property int maxLines: 0

    colors: ["#FFFBE8", Glam.lightGold, "#D9A03C", "#FFF3C4", Glam.gold]
    stops: [0, 0.4, 0.6, 0.85, 1]
    maximumLineCount: maxLines > 0 ? maxLines : undefined
    elide: maxLines > 0 ? Text.ElideRight : Text.ElideNone
    font.pixelSize: Theme.sizes.text(size)
    font.weight: Font.Black
    font.italic: italic
    font.letterSpacing: size > 20 ? -0.5 : 0.2
}
