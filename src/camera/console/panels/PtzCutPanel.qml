import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

// The pad, and the presets of the program camera.
Item {
    id: panel

    required property PtzConsoleModel model
    readonly property real keySize: width >= 360 ? 56 : 42

    component CrossKey: PtzPadKey {
        property point cell

        x: (parent.width - width) / 2 + cell.x * (width + 6)
        y: (parent.height - height) / 2 + cell.y * (height + 6)
        width: (parent.width - 12) / 3
        height: width
    }

    Item {
        id: cross
        anchors.verticalCenter: parent.verticalCenter
        width: 3 * panel.keySize + 12
        height: width

        Rectangle {
            anchors.fill: parent
            anchors.margins: 8
            radius: width / 2
            color: "#40000000"
            border.color: PcColors.hairline
        }

        CrossKey {
            objectName: "ptz-up"
            model: panel.model
            pad: PtzConsoleModel.Up
            cell: Qt.point(0, -1)
            iconName: "keyboard_arrow_up"
            text: Lang.koEn("위로", "Tilt up")
        }

        CrossKey {
            objectName: "ptz-left"
            model: panel.model
            pad: PtzConsoleModel.Left
            cell: Qt.point(-1, 0)
            iconName: "keyboard_arrow_left"
            text: Lang.koEn("왼쪽으로", "Pan left")
        }

        PcTap {
            objectName: "ptz-home"
            anchors.centerIn: parent
            width: panel.keySize
            height: width
            radius: width / 2
            color: Glam.pink
            text: Lang.koEn("홈", "Home")
            // Not the program's home, which is a button of its own: the camera's home position.
            Accessible.name: Lang.koEn("카메라 홈 위치", "Camera home position")
            onClicked: panel.model.home()

            PcLine { anchors.centerIn: parent; text: "H"; font.pixelSize: 20; font.weight: Font.Black }
        }

        CrossKey {
            objectName: "ptz-right"
            model: panel.model
            pad: PtzConsoleModel.Right
            cell: Qt.point(1, 0)
            iconName: "keyboard_arrow_right"
            text: Lang.koEn("오른쪽으로", "Pan right")
        }

        CrossKey {
            objectName: "ptz-down"
            model: panel.model
            pad: PtzConsoleModel.Down
            cell: Qt.point(0, 1)
            iconName: "keyboard_arrow_down"
            text: Lang.koEn("아래로", "Tilt down")
        }
    }

    ColumnLayout {
        x: cross.width + 16
        anchors.verticalCenter: parent.verticalCenter
        width: panel.width - x
        spacing: 10

        PtzHeading { text: Lang.koEn("프리셋 · CAM ", "Presets · CAM ") + panel.model.program }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 40
            radius: 8
            color: PcColors.ground
            border.color: PcColors.hairline

            PcLine {
                objectName: "ptz-readout"
                anchors.fill: parent
                anchors.margins: 8
                text: panel.model.readout
                color: Glam.lightGold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 7
                font.pixelSize: 13
                font.weight: Font.Bold
            }
        }

        Repeater {
            model: panel.model.presets

            PcTap {
                id: chip

                required property var row

                objectName: "ptz-preset-" + row.key
                Layout.fillWidth: true
                implicitHeight: 52
                radius: 12
                color: row.stored ? Qt.alpha(Glam.pink, 0.22) : PcColors.well
                borderColor: row.stored ? Qt.alpha(Glam.pink, 0.7) : PtzColors.keyRim
                text: row.name
                onClicked: panel.model.recall(row.key)
                onPressAndHold: panel.model.storePreset(row.key)

                PcLine {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.row.letter
                    color: Glam.gold
                    font.pixelSize: 16
                    font.weight: Font.Black
                }

                PcLine {
                    x: 40
                    anchors.verticalCenter: parent.verticalCenter
                    width: chip.width - x - 8
                    text: chip.text
                    color: chip.row.stored ? "white" : Glam.muted
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
