import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A one-line headline in gold.
GradientText {
    property real size: 40

    stops: [0, 0.45, 1]
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    elide: Text.ElideRight
    font.pixelSize: Theme.sizes.text(size)
    font.weight: Font.Black
    font.letterSpacing: -1
    // The font's own line is about 1.45 em; a headline is set tighter.
    topPadding: -Math.round(font.pixelSize * 0.25)
}
