import QtQuick

// The plum ground with its pink and violet glows, behind its children.
ShaderEffect {
    readonly property real shorterSide: Math.max(1, Math.min(width, height))
    readonly property size extent: Qt.size(width / shorterSide, height / shorterSide)

    fragmentShader: "qrc:/qt/qml/Starvale/Ui/glam/surfaces/glam_backdrop.frag.qsb"
}
