import QtQuick

// The soft shadow or glow of a rounded box of this item's size. One quad, no layer.
Item {
    id: shadow

    property real radius: 0
    property color color: "#66000000"
    property real blur: 16
    property real spread: 0
    property real offsetX: 0
    property real offsetY: 0
    // Leaves the box itself clear, for surfaces that are not opaque.
    property bool hollow: false

    ShaderEffect {
        readonly property size area: Qt.size(width, height)
        readonly property size box: Qt.size(shadow.width, shadow.height)
        readonly property point offset: Qt.point(shadow.offsetX, shadow.offsetY)
        readonly property color color: shadow.color
        readonly property real radius: Math.min(shadow.radius, shadow.width / 2, shadow.height / 2)
        readonly property real sigma: shadow.blur * 0.577 + 0.5
        readonly property real spread: shadow.spread
        readonly property real hollow: shadow.hollow ? 1 : 0

        anchors.fill: parent
        anchors.margins: -Math.ceil(3 * sigma + spread + Math.max(Math.abs(offset.x), Math.abs(offset.y)))
        fragmentShader: "qrc:/qt/qml/Starvale/Ui/controls/effects/box_shadow.frag.qsb"
    }
}
