import QtQuick

// Clips its children to rounded corners or a circle. It costs a layer while it is visible, so prefer a
// picture's own `radius`.
Item {
    id: root

    property real radius: 0
    property bool circular: false

    layer.enabled: visible && (circular || radius > 0)
    layer.smooth: true
    layer.effect: ShaderEffect {
        readonly property size box: Qt.size(root.width, root.height)
        readonly property real radius: Math.min(root.circular ? Infinity : root.radius, root.width / 2, root.height / 2)

        fragmentShader: "qrc:/qt/qml/Starvale/Ui/controls/effects/rounded_clip.frag.qsb"
    }
}
