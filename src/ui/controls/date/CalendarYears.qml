import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// The years of a CalendarPage, opened at the chosen one.
GridView {
    id: grid

    required property CalendarPage calendar

    signal picked

    cellWidth: width / 4
    cellHeight: 47
    model: calendar.lastYear - calendar.firstYear + 1
    currentIndex: calendar.year - calendar.firstYear
    highlightMoveDuration: 0
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    activeFocusOnTab: true
    clip: true
    onVisibleChanged: if (visible) positionViewAtIndex(currentIndex, GridView.Center)

    T.ScrollBar.vertical: CorvelScrollBar {}
    Accessible.role: Accessible.Table
    Accessible.name: calendar.year
    Keys.onLeftPressed: calendar.chooseYear(calendar.year - 1)
    Keys.onRightPressed: calendar.chooseYear(calendar.year + 1)
    Keys.onUpPressed: calendar.chooseYear(calendar.year - 4)
    Keys.onDownPressed: calendar.chooseYear(calendar.year + 4)
    Keys.onReturnPressed: picked()
    Keys.onEnterPressed: picked()
    Keys.onSpacePressed: picked()

    delegate: Item {
        id: slot

        required property int index
        readonly property int year: grid.calendar.firstYear + index

        width: grid.cellWidth
        height: grid.cellHeight

        CalendarCell {
            objectName: "date-year-" + slot.year
            anchors.centerIn: parent
            width: 68
            height: 36
            text: slot.year
            selected: slot.year === grid.calendar.year
            keyboardFocus: grid.activeFocus
            onClicked: {
                grid.calendar.chooseYear(slot.year)
                grid.picked()
            }
        }
    }
}
