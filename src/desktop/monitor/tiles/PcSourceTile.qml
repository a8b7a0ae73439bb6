import QtQuick
import Starvale.Desktop

// A tile that puts its source on the monitor.
PcLitTile {
    required property PcPartModel model
    // A row of the model's takes, cuts or cams.
    required property var row

    objectName: "pc-source-" + row.key
    text: row.title
    lit: model.selected === row.key
    onClicked: model.show(row.key)
}
