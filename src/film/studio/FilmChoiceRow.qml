import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Mutually exclusive choices of equal width. Pressing the chosen one reports it again.
RowLayout {
    id: row

    // [[value, label], …] in order.
    property var options: []
    property string selectedValue
    signal selected(string value)

    spacing: 6

    Repeater {
        model: row.options
        delegate: CorvelOptionButton {
            required property var modelData
            objectName: "film-choice-" + modelData[0]
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: modelData[1]
            selected: row.selectedValue === modelData[0]
            onClicked: row.selected(modelData[0])
        }
    }
}
