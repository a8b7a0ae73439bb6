import QtQuick
import Starvale.Ui

// "MAKE UP" and "FILM", the same in every language. A link without a handler is disabled.
Flow {
    id: links

    property bool makeupEnabled: true
    property bool filmEnabled: true
    signal makeupClicked
    signal filmClicked

    spacing: 12

    CorvelButton {
        objectName: "beauty-makeup-link"
        variant: ButtonVariant.Outlined
        role: CorvelActionRole.Navigation
        text: "MAKE UP"
        implicitWidth: Math.max(64, implicitContentWidth + 44)
        implicitHeight: 48
        enabled: links.makeupEnabled
        onClicked: links.makeupClicked()
    }
    CorvelButton {
        objectName: "beauty-film-link"
        variant: ButtonVariant.Outlined
        role: CorvelActionRole.Navigation
        text: "FILM"
        implicitWidth: Math.max(64, implicitContentWidth + 44)
        implicitHeight: 48
        enabled: links.filmEnabled
        onClicked: links.filmClicked()
    }
}
