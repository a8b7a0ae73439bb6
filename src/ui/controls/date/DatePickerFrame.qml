import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The surface of the date picker. Dates are "yyyy-MM-dd".
DialogFrame {
    id: root

    property alias helpText: help.text
    property alias firstDate: page.firstDate
    property alias lastDate: page.lastDate
    property alias initialDate: page.initialDate
    readonly property alias date: page.date

    signal accepted(string date)
    signal rejected

    implicitWidth: 400
    spacing: 4

    Accessible.name: helpText

    AppText { id: help; color: Theme.colors.gold; font.pixelSize: Theme.sizes.labelLarge }

    AppText {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        text: page.dateTitle
        color: Theme.colors.dialogTitle
        font.pixelSize: Theme.sizes.titleLarge
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap

        CalendarPage { id: page; language: Lang.code }
    }

    Divider {}

    RowLayout {
        spacing: 0

        FieldButton {
            id: yearSwitch
            objectName: "date-years"
            text: page.monthTitle
            trailingIconName: checked ? "arrow_drop_up" : "arrow_drop_down"
            horizontalPadding: 8
            textColor: Theme.colors.text
            checkable: true
        }

        Item { Layout.fillWidth: true }

        FieldButton {
            objectName: "date-previous-month"
            iconName: "chevron_left"
            tooltip: Lang.tr("이전 달")
            enabled: page.hasPreviousMonth
            onClicked: page.moveMonths(-1)
        }

        FieldButton {
            objectName: "date-next-month"
            iconName: "chevron_right"
            tooltip: Lang.tr("다음 달")
            enabled: page.hasNextMonth
            onClicked: page.moveMonths(1)
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 282

        CalendarDays {
            id: days
            width: parent.width
            visible: !yearSwitch.checked
            calendar: page
            Keys.onReturnPressed: root.accepted(page.date)
            Keys.onEnterPressed: root.accepted(page.date)
        }

        CalendarYears {
            anchors.fill: parent
            visible: yearSwitch.checked
            calendar: page
            onPicked: {
                yearSwitch.checked = false
                days.forceActiveFocus()
            }
        }
    }

    actions: [
        CorvelButton {
            objectName: "date-cancel"
            variant: ButtonVariant.Text
            text: Lang.tr("취소")
            onClicked: root.rejected()
        },
        CorvelButton {
            objectName: "date-confirm"
            variant: ButtonVariant.Elevated
            text: Lang.tr("확인")
            onClicked: root.accepted(page.date)
        }
    ]
}
