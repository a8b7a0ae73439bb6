import QtQuick
import QtQuick.Layouts
import Starvale.Ui
import "."

ColumnLayout {
    id: root

    property int choice: 0

    spacing: 6

    Heading { text: "CorvelButton: Filled, Outlined, Text, Elevated · CorvelIconButton" }

    Repeater {
        model: [true, false]

        RowLayout {
            required property bool modelData

            enabled: modelData

            CorvelButton { text: Sample.action }
            CorvelButton { text: Sample.action; iconName: "calendar_month_outlined"; variant: ButtonVariant.Outlined }
            CorvelButton { text: Sample.word; trailingIconName: "arrow_forward_rounded"; variant: ButtonVariant.Text }
            CorvelButton { text: Sample.word; variant: ButtonVariant.Elevated }
            CorvelIconButton { iconName: "favorite_outlined"; tooltip: Sample.word }
            CorvelButton { Layout.preferredWidth: 150; text: Sample.title }
        }
    }

    Heading { text: "Roles: Generate, Upload, Navigation, Guide" }

    RowLayout {
        CorvelButton { text: Sample.action; iconName: "auto_awesome"; role: CorvelActionRole.Generate }
        CorvelButton { text: Sample.action; iconName: "add_photo_alternate"; role: CorvelActionRole.Upload }
        CorvelButton { text: Sample.action; role: CorvelActionRole.Navigation }
        CorvelButton { text: Sample.action; role: CorvelActionRole.Guide }
    }

    Heading { text: "CorvelActionButton: ready, cost unconfirmed, busy" }

    RowLayout {
        CorvelActionButton { label: "확인"; costNote: "120 P" }
        CorvelActionButton { costConfirmed: false }
        CorvelActionButton { busy: true }
    }

    Heading { text: "CorvelOptionButton · CorvelChip" }

    RowLayout {
        Repeater {
            model: 3

            CorvelOptionButton {
                required property int index

                text: Sample.word
                enabled: index < 2
                selected: root.choice === index
                onClicked: root.choice = index
            }
        }

        Repeater {
            model: 3

            CorvelChip {
                required property int index

                text: Sample.word
                enabled: index < 2
                selected: root.choice === index
                onClicked: root.choice = index
            }
        }
    }

    Heading { text: "CorvelCard with a button inside · selected · Panel · CorvelHover" }

    RowLayout {
        CorvelCard {
            objectName: "card"
            Layout.preferredWidth: 380
            text: Sample.title

            ColumnLayout {
                anchors.fill: parent

                AppText { text: Sample.title; font.pixelSize: Theme.sizes.titleLarge; font.weight: Font.Bold }
                AppText { Layout.fillWidth: true; text: Sample.sentence; color: Theme.colors.mutedText; wrapMode: Text.Wrap }
                CorvelButton { objectName: "card-button"; text: Sample.action; role: CorvelActionRole.Generate }
            }
        }

        CorvelCard { text: Sample.word; selected: true; AppText { text: Sample.word } }
        Panel { AppText { text: Sample.title } }
        CorvelHover { kind: CorvelHoverKind.Card; Panel { Icon { name: "star"; size: 48 } } }
    }
}
