import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// One column of a support page: `fixedWidth` wide, or else as wide as the others leave it.
ColumnLayout {
    property real fixedWidth: 0

    spacing: 12
    Layout.alignment: Qt.AlignTop
    Layout.minimumWidth: fixedWidth
    Layout.maximumWidth: fixedWidth > 0 ? fixedWidth : Infinity
}
