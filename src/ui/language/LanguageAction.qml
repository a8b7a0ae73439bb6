import QtQuick
import Starvale.Ui

// The language button, for the top bar of any page.
ScreenHost {
    id: root

    property string iconName: "language"
    // Small and round, for a bar of pills.
    property bool compact: false

    route: "language-action"

    Binding {
        target: root.view
        property: "iconName"
        value: root.iconName
    }

    Binding {
        target: root.view
        property: "state"
        value: root.compact ? "compact" : ""
    }
}
