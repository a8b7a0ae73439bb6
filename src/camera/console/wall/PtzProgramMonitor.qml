import QtQuick
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

PcBezel {
    id: monitor

    required property PtzConsoleModel model
    required property real consoleWidth
    // Whether the console has been drawn once. What it does not show at first is made after that, a piece at a
    // time, so that it appears at once.
    readonly property alias drawn: gate.open

    rimColor: model.recording ? PtzColors.recording : Glam.rule
    rimWidth: model.recording ? 2 : 1

    FirstFrameGate { id: gate }

    // All five stand ready, so that a cut neither waits for a picture nor glides.
    Repeater {
        model: monitor.model.cameras

        Loader {
            id: camera

            required property var row

            anchors.fill: parent
            visible: row.key === monitor.model.program
            // The monitor is gone while the page closes.
            active: visible || (monitor?.drawn ?? false)
            asynchronous: !visible

            sourceComponent: PtzCameraView { row: camera.row }
        }
    }

    MouseArea {
        property point last

        objectName: "ptz-program"
        anchors.fill: parent
        preventStealing: true
        cursorShape: monitor.model.playing ? Qt.ArrowCursor : pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => {
            last = Qt.point(mouse.x, mouse.y);
            forceActiveFocus();
        }
        onPositionChanged: mouse => {
            monitor.model.drag(mouse.x - last.x, mouse.y - last.y, monitor.consoleWidth);
            last = Qt.point(mouse.x, mouse.y);
        }
        // A touchpad begins and ends a gesture with events that scroll nowhere.
        onWheel: wheel => {
            if (wheel.angleDelta.x !== 0 || wheel.angleDelta.y !== 0)
                monitor.model.wheel(wheel.angleDelta.y > 0);
        }
    }

    PcMonitorPill {
        x: 14
        y: 14
        dot: monitor.model.recording ? PtzColors.recording : Glam.gold
        text: "PGM · CAM " + monitor.model.program + " · " + monitor.model.lens
    }

    PcMonitorPill {
        x: parent.width - width - 14
        y: 14
        visible: monitor.model.playing
        text: monitor.model.playBadge
    }
}
