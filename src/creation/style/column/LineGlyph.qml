import QtQuick

// A globe in thin lines, drawn on a grid of 24 × 24. One quad, no layer: a multisampled layer would cost the
// page's first frame the compilation of its own shaders in software GL.
ShaderEffect {
    property real size: 24
    property color color: "white"

    readonly property real pixelsPerUnit: size / 24

    width: size
    height: size
    fragmentShader: "qrc:/qt/qml/Starvale/Creation/style/column/line_glyph.frag.qsb"
}
