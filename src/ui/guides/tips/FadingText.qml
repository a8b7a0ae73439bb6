import QtQuick
import Starvale.Ui

// A label that fades from one text into the next.
Item {
    id: root

    property string text
    property alias font: current.font
    property int duration: 250

    implicitHeight: current.implicitHeight
    onTextChanged: {
        previous.text = current.text
        current.text = text
        if (visible && previous.text !== "" && !Motion.reduced)
            fade.restart()
    }

    AppText { id: current; width: root.width; color: "white" }

    AppText {
        id: previous
        width: root.width
        visible: fade.running
        opacity: 1 - current.opacity
        color: current.color
        font: current.font
        Accessible.ignored: true
    }

    NumberAnimation { id: fade; target: current; property: "opacity"; from: 0; to: 1; duration: root.duration }
}
