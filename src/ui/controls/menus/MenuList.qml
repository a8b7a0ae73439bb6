import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// The entries of a menu, scrolling when they do not fit.
ListView {
    implicitHeight: contentHeight
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    clip: true

    T.ScrollBar.vertical: CorvelScrollBar {}
}
