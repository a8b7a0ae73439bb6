import QtQuick
import Starvale.Ui

// A marquee's row of fourteen small glowing lights, spread evenly; every other one warmer.
Item {
    id: row

    property int phase: 0

    implicitHeight: 12
    Accessible.ignored: true

    Repeater {
        model: 14

        Rectangle {
            required property int index

            readonly property bool warm: (index + row.phase) % 2 === 0

            x: (row.width - width) * index / 13
            y: (row.height - height) / 2
            width: 9
            height: 9
            radius: 4.5
            color: warm ? Glam.lightGold : "#FFF6D8"
            border.color: warm ? "#99FFD98A" : "#66FFFFFF"
            border.width: 2
            opacity: warm ? 1 : 0.7
        }
    }
}
