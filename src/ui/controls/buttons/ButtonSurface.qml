import QtQuick
import Starvale.Ui

// Draws a ButtonLook: shadow, fill, wash and border.
Rectangle {
    id: surface

    required property var look
    property color fill: look.background
    property color borderColor: look.border
    property real borderWidth: look.borderWidth
    property real elevation: look.elevation

    color: fill

    Behavior on color { enabled: !Motion.reduced; ColorAnimation { duration: 160 } }
    Behavior on elevation { enabled: !Motion.reduced; NumberAnimation { duration: 160 } }

    Loader {
        z: -1
        anchors.fill: parent
        active: surface.elevation > 0
        sourceComponent: Shadow {
            radius: surface.radius
            color: surface.look.shadow
            opacity: Math.min(0.6, surface.elevation / 5)
            blur: 2 + surface.elevation * 1.4
            offsetY: surface.elevation / 2.5
            hollow: true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: surface.radius
        color: surface.look.overlay
        border.color: surface.borderColor
        border.width: surface.borderColor.a > 0 ? surface.borderWidth : 0
        border.pixelAligned: false
    }
}
