import QtQuick
import Starvale.Ui

// The glow, sheen, rim and glints of GlamHover. Lay it over an item that scales by `liftScale`, and bind `hovered`.
GlamHoverState {
    id: effect

    property real radius: 14

    anchors.fill: parent
    z: 2

    PointHandler { onActiveChanged: effect.pressed = active }

    Loader {
        anchors.fill: parent
        active: effect.glow > 0 || effect.sweep >= 0

        sourceComponent: Item {
            Shadow {
                anchors.fill: parent
                radius: effect.radius
                hollow: true
                color: Qt.alpha(Glam.pink, 0.75 * effect.glow)
                spread: 2.5 * effect.glow
                blur: 20 + 14 * effect.glow
            }

            Shadow {
                anchors.fill: parent
                radius: effect.radius
                hollow: true
                color: Qt.alpha(Glam.gold, 0.6 * effect.glow)
                spread: 0.5 * effect.glow
                blur: 8 + 8 * effect.glow
            }

            ShaderEffect {
                readonly property size box: Qt.size(width, height)
                readonly property real radius: Math.min(effect.radius, width / 2, height / 2)
                readonly property real sweep: effect.sweep
                readonly property real glow: effect.glow
                readonly property real twinkle: effect.twinkle

                objectName: "glam-sheen"
                anchors.fill: parent
                fragmentShader: "qrc:/qt/qml/Starvale/Ui/glam/light/glam_sheen.frag.qsb"
            }
        }
    }
}
