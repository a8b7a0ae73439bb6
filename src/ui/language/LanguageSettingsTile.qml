import QtQuick
import Starvale.Ui

ListTile {
    objectName: "language-settings"
    iconName: "language"
    title: Lang.tr("Language")
    subtitle: Lang.name
    interactive: false
    trailing: LanguageAction {}
}
