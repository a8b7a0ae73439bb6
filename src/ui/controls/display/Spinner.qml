import QtQuick
import Starvale.Ui

// A circular progress indicator. It turns while it is visible, or stands at `value` (0 to 1) when given one.
ShaderEffect {
    id: spinner

    property real size: 36
    property real strokeWidth: size < 28 ? 2 : 3.5
    property color color: Theme.colors.progress
    property real value: -1
    property real turn: 0
    readonly property real diameter: Math.min(width, height)
    readonly property size area: Qt.size(width, height)
    readonly property real sweep: value >= 0 ? Math.min(1, value) : 0.45 + 0.3 * Math.sin(turn * Math.PI)
    readonly property real start: value >= 0 ? 0 : turn * 1.5 - sweep / 2

    implicitWidth: size
    implicitHeight: size
    fragmentShader: "qrc:/qt/qml/Starvale/Ui/controls/display/spinner_arc.frag.qsb"

    Accessible.role: Accessible.ProgressBar
    Accessible.name: Lang.tr("처리 중…")

    NumberAnimation on turn {
        running: spinner.visible && spinner.value < 0
        from: 0
        to: 2
        duration: 2400
        loops: Animation.Infinite
    }
}
