import QtQuick
import Starvale.Desktop
import Starvale.Ui

// One line of text, cut with an ellipsis.
AppText {
    color: "white"
    wrapMode: Text.NoWrap
    maximumLineCount: 1
    elide: Text.ElideRight
}
