import QtQuick
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

// The whole take as a strip, with a box for each stretch on one camera.
Item {
    id: bar

    required property PtzConsoleModel model

    objectName: "ptz-conti-bar"
    implicitHeight: 22

    Repeater {
        model: bar.model.segments

        Rectangle {
            id: box

            required property var row

            x: Math.round(row.start * (bar.width + 3))
            width: Math.max(1, Math.round((row.start + row.length) * (bar.width + 3)) - x - 3)
            height: bar.height
            radius: 5
            color: PtzColors.contiCamColors[row.cam]
            border.color: row.cam > 0 ? PtzColors.keyRim : "transparent"

            PcLine {
                anchors.centerIn: parent
                visible: box.row.cam > 0 && box.width >= width
                text: box.row.cam
                font.pixelSize: 12
                font.weight: Font.ExtraBold
            }
        }
    }

    PcLine {
        anchors.centerIn: parent
        visible: !bar.model.hasConti && !bar.model.recording
        text: Lang.koEn("녹화하면 컷이 여기에 쌓여요", "Cuts appear here as you record")
        color: Glam.muted
        font.pixelSize: 12
    }

    Rectangle {
        x: bar.model.progress * bar.width - 1
        y: -4
        width: 2
        height: bar.height + 8
        visible: bar.model.recording || bar.model.playing
        color: bar.model.recording ? PtzColors.recording : Glam.gold
    }
}
