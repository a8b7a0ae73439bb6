import QtQuick

// A rounded box filled with a gradient of two to six `colors`; `stops` default to even steps. One quad, no layer.
// Points are alignments: (-1, -1) is the top left corner, (1, 1) the bottom right.
ShaderEffect {
    property var colors: ["black", "white"]
    property var stops: []
    property real radius: 0
    // Left clear on every side. Unlike a margin, it can be a fraction of a pixel.
    property real inset: 0
    property point from: Qt.point(-1, -1)
    property point to: Qt.point(1, 1)
    // Above 0 the gradient is radial around `from` and ends at this fraction of the shorter side.
    property real reach: 0

    readonly property size box: Qt.size(width, height)
    readonly property real corner: Math.min(radius, width / 2, height / 2)
    readonly property color color0: colorAt(0)
    readonly property color color1: colorAt(1)
    readonly property color color2: colorAt(2)
    readonly property color color3: colorAt(3)
    readonly property color color4: colorAt(4)
    readonly property color color5: colorAt(5)
    readonly property vector4d firstStops: Qt.vector4d(stopAt(0), stopAt(1), stopAt(2), stopAt(3))
    readonly property point lastStops: Qt.point(stopAt(4), stopAt(5))

    function colorAt(index: int): color { return colors[Math.min(index, colors.length - 1)] }
    function stopAt(index: int): real { return stops[index] ?? index / Math.max(1, colors.length - 1) }

    fragmentShader: "qrc:/qt/qml/Starvale/Ui/controls/effects/gradient_box.frag.qsb"
}
