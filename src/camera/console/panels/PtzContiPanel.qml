import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

// The cuts of the last take.
ColumnLayout {
    id: panel

    required property PtzConsoleModel model

    spacing: 10

    PtzHeading { text: panel.model.contiHeading }

    AppText {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !panel.model.hasConti
        text: Lang.koEn("녹화하면 카메라 컷이 여기에 기록돼요.", "Record to log your camera cuts here.")
        color: Glam.muted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: panel.model.hasConti
        padding: 0
        spacing: 4

        Repeater {
            model: panel.model.contiLines

            Rectangle {
                id: line

                required property var row

                Layout.fillWidth: true
                implicitHeight: label.implicitHeight + 14
                radius: 6
                color: PtzColors.contiCamColors[row.cam]

                AppText {
                    id: label
                    x: 10
                    y: 7
                    width: parent.width - 20
                    text: line.row.text
                    color: "white"
                    font.pixelSize: 12
                }
            }
        }
    }
}
