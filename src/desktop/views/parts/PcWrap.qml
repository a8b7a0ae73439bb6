import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The scrolling column of a shell view.
ScrollColumn {
    maximumWidth: 1640
    // In a narrow window the column ends before the guides' tab.
    horizontalPadding: width < maximumWidth + 100 ? 74 : 32
    topPadding: 22
    bottomPadding: 40
    spacing: 0
}
