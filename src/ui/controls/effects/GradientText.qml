import QtQuick
import Starvale.Ui

// A text whose glyphs are filled with a gradient of two to five `colors`, top to bottom unless `horizontal`.
// `stops` (0 to 1, one a colour) default to even steps.
AppText {
    id: root

    property var colors: ["#FFFBE8", "#FFE08A", "#D9A03C"]
    property var stops: []
    property bool horizontal: false

    function colorAt(index: int): color {
        return colors[Math.min(index, colors.length - 1)]
    }

    function stopAt(index: int): real {
        return stops[index] ?? index / Math.max(1, colors.length - 1)
    }

    // Until the layer comes, the middle colour: a layer is a pass of its own, which would hold up a page's
    // first frame.
    color: layered.open ? "white" : colorAt(Math.floor((colors.length - 1) / 2))
    // The layer would cut the overhang of a slanted last glyph.
    rightPadding: font.italic ? Math.ceil(font.pixelSize / 5) : 0

    layer.enabled: visible && text !== "" && layered.open
    layer.smooth: true
    layer.effect: ShaderEffect {
        readonly property color color0: root.colorAt(0)
        readonly property color color1: root.colorAt(1)
        readonly property color color2: root.colorAt(2)
        readonly property color color3: root.colorAt(3)
        readonly property color color4: root.colorAt(4)
        readonly property vector4d starts: Qt.vector4d(root.stopAt(0), root.stopAt(1), root.stopAt(2), root.stopAt(3))
        readonly property vector4d ends: Qt.vector4d(root.stopAt(1), root.stopAt(2), root.stopAt(3), root.stopAt(4))
        readonly property point direction: root.horizontal ? Qt.point(1, 0) : Qt.point(0, 1)

        fragmentShader: "qrc:/qt/qml/Starvale/Ui/controls/effects/gradient_text.frag.qsb"
    }

    FirstFrameGate { id: layered }
}
