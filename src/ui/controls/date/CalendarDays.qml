import QtQuick
import Starvale.Ui

// The days of a CalendarPage's month. Arrow keys move by day and week, the page keys by month.
Grid {
    id: grid

    required property CalendarPage calendar
    readonly property var cells: calendar.cells
    readonly property real cellWidth: width / 7

    columns: 7
    activeFocusOnTab: true

    Accessible.role: Accessible.Table
    Accessible.name: calendar.dateTitle
    Keys.onLeftPressed: calendar.moveDays(-1)
    Keys.onRightPressed: calendar.moveDays(1)
    Keys.onUpPressed: calendar.moveDays(-7)
    Keys.onDownPressed: calendar.moveDays(7)
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown
        if (event.accepted)
            calendar.moveMonths(event.key === Qt.Key_PageUp ? -1 : 1)
    }

    Repeater {
        model: 7

        AppText {
            required property int index

            width: grid.cellWidth
            height: 30
            text: grid.calendar.weekdays[index]
            color: Theme.colors.gold
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Repeater {
        model: 42

        Item {
            id: slot

            required property int index
            readonly property int day: grid.cells[index].day

            width: grid.cellWidth
            height: 42

            CalendarCell {
                objectName: "date-day-" + slot.day
                anchors.centerIn: parent
                width: 36
                height: 36
                visible: slot.day > 0
                enabled: grid.cells[slot.index].enabled
                text: slot.day
                selected: slot.day === grid.calendar.day
                keyboardFocus: grid.activeFocus
                onClicked: grid.calendar.chooseDay(slot.day)
            }
        }
    }
}
