import QtQuick
import Starvale.Ui

// The language button, for the top bar of any page.
ScreenHost {
    id: root

    property string iconName: "language"

    route: "language-action"

    Binding {
        target: root.view
        property: "iconName"
        value: root.iconName
    }
}
