import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Desktop
import Starvale.Ui

// The frame of the support pages: its children are columns side by side on the desktop canvas.
PcFrame16x9 {
    default property alias columns: row.data

    body: ScaledCanvas {
        anchors.fill: parent
        maximumScale: 1

        RowLayout { id: row; anchors.fill: parent; spacing: Math.round(36 * Theme.zoom) }
    }
}
