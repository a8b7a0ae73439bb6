import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The scrolling column of a shell view.
ScrollColumn {
    maximumWidth: 1640
    horizontalPadding: 32
    topPadding: 22
    bottomPadding: 40
    spacing: 0
}
