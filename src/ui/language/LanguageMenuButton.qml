import QtQuick
import Starvale.Ui

CorvelIconButton {
    id: root

    required property LanguageModel model

    objectName: "language-selector"
    iconName: "language"
    tooltip: Lang.tr("Language")
    enabled: !model.saving
    onClicked: {
        menu.active = true;
        (menu.item as PopupMenu).open();
    }

    states: State {
        name: "compact"

        PropertyChanges {
            root.reserveSpace: false
            root.minimumWidth: 38
            root.minimumHeight: 38
            root.radius: 19
            root.iconSize: 20
            root.textColor: Glam.lightGold
            root.borderColor: Glam.border
        }
    }

    // Made on first use: its names need the fonts of three scripts.
    Loader {
        id: menu

        active: false

        sourceComponent: PopupMenu {
            parent: root

            Repeater {
                model: root.model.languages

                delegate: PopupMenuItem {
                    required property var row

                    objectName: "language-" + row.key
                    text: row.name
                    checked: row.current
                    onTriggered: root.model.choose(row.key)
                }
            }

            PopupMenuDivider {}

            PopupMenuItem {
                objectName: "language-packs"
                text: Lang.tr("국가·언어 팩")
                onTriggered: root.model.openPacks()
            }
        }
    }
}
