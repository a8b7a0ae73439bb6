import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// One column of a support page: `fixedWidth` wide, or else as wide as the others leave it.
ColumnLayout {
    property real fixedWidth: 0

    spacing: Math.round(12 * Theme.zoom)
    Layout.alignment: Qt.AlignTop
    Layout.minimumWidth: fixedWidth
    Layout.maximumWidth: fixedWidth > 0 ? fixedWidth : Infinity
}
