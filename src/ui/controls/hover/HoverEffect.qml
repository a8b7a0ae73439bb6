import QtQuick
import Starvale.Ui

// The rim, glow and stars of a hover effect. Lay it over the control, as a child of the item that scales by
// `liftScale`, and bind `hovered`. Screens use CorvelHover, or a control that has the effect built in.
HoverState {
    id: effect

    property real radius: 14

    // The gap on each side of a control whose box measures `extent`.
    function inset(extent: real): real {
        return Math.floor((extent - Math.max(0, extent - reserveMargin) / reserveFactor) / 2)
    }

    // The box that a control measuring `extent` needs.
    function box(extent: real): real {
        return Math.ceil(extent * reserveFactor + reserveMargin)
    }

    z: 2

    PointHandler {
        onActiveChanged: effect.pressed = active
        onPointChanged: {
            const from = point.scenePressPosition
            if (Math.hypot(point.scenePosition.x - from.x, point.scenePosition.y - from.y) > 10)
                effect.pressed = false
        }
    }

    Loader {
        anchors.fill: parent
        anchors.margins: -16
        active: effect.lift > 0

        sourceComponent: ShaderEffect {
            readonly property size area: Qt.size(width, height)
            readonly property size frame: Qt.size(effect.width, effect.height)
            readonly property real radius: Math.min(effect.radius, effect.width / 2, effect.height / 2)
            readonly property real lift: effect.lift
            readonly property real glow: effect.glow
            readonly property real phase: effect.phase
            readonly property real zoom: effect.liftScale

            objectName: "hover-rim"
            fragmentShader: "qrc:/qt/qml/Starvale/Ui/controls/hover/hover_rim.frag.qsb"
        }
    }
}
