import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A linear progress indicator. It runs while it is visible, or stands at `value` (0 to 1) when given one.
Rectangle {
    id: line

    property real value: -1
    property color barColor: Theme.colors.progress

    implicitWidth: 200
    implicitHeight: 4
    radius: height / 2
    color: Theme.colors.progressTrack

    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: value < 0 ? Lang.tr("처리 중…") : Math.round(value * 100) + "%"

    Rectangle {
        property real head: 0

        x: line.value < 0 ? line.width * Math.max(0, head - 0.4) : 0
        width: line.width * Math.min(1, line.value < 0 ? head : line.value) - x
        height: line.height
        radius: line.radius
        color: line.barColor

        NumberAnimation on head {
            running: line.visible && line.value < 0
            from: 0
            to: 1.4
            duration: 1500
            easing.type: Easing.InOutSine
            loops: Animation.Infinite
        }
    }
}
