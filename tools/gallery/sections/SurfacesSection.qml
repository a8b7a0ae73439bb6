import QtQuick
import QtQuick.Layouts
import Starvale.Ui
import "."

RowLayout {
    spacing: 32

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1
        spacing: 12

        Heading { text: "DialogFrame · SheetFrame · NoticeBar" }

        DialogFrame {
            Layout.fillWidth: true
            title: Sample.title
            text: Sample.sentence
            actions: [
                CorvelButton { text: Lang.tr("취소"); variant: ButtonVariant.Text },
                CorvelButton { text: Sample.action }
            ]
        }

        SheetFrame {
            Layout.fillWidth: true
            title: Sample.title

            ListTile { title: Sample.action; iconName: "photo_library_outlined"; trailingIconName: "chevron_right" }
        }

        NoticeBar { Layout.fillWidth: true; text: Sample.sentence; actionText: Sample.word }
        NoticeBar { text: Sample.problem; closable: true }
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 1

        Heading { text: "ListTile · ExpansionTile · PopupMenu" }
        ListTile { title: Sample.title; subtitle: Sample.sentence; iconName: "movie"; trailingIconName: "chevron_right" }
        ListTile { title: Sample.word; iconName: "brush"; selected: true }
        ListTile { title: Sample.word; iconName: "block"; enabled: false }
        Divider {}

        ExpansionTile {
            title: Sample.title
            expanded: true

            SelectableText { Layout.fillWidth: true; text: Sample.sentence }
        }

        CorvelIconButton {
            objectName: "menu-button"
            iconName: "more_vert"
            tooltip: Sample.word
            onClicked: menu.open()

            PopupMenu {
                id: menu

                PopupMenuItem { text: Sample.title; checked: true }
                PopupMenuItem { text: Sample.action; iconName: "movie" }
                PopupMenuDivider {}
                PopupMenuItem { text: Sample.word; enabled: false }
            }
        }
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: false
        spacing: 12

        Heading { text: "DatePickerFrame" }
        DatePickerFrame { helpText: Sample.word; firstDate: "1906-01-01"; lastDate: "2008-03-20"; initialDate: "2008-03-07" }
    }
}
