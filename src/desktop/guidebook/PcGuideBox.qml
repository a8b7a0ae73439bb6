import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A gold-bordered box with its children in a column.
Rectangle {
    id: box

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight + 40
    radius: 14
    color: Glam.panel
    border.color: Glam.rule

    Column {
        id: column
        x: 20
        y: 20
        width: box.width - 40
    }
}
