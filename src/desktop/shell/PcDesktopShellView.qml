import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

Rectangle {
    id: shell

    required property DesktopShellModel model

    objectName: "pc-shell"
    color: PcColors.ground
    Theme.name: "glam"

    ColumnLayout {
        id: screen
        anchors.fill: parent
        spacing: 0

        // Made only for the edit mode, which few members ever enter.
        Loader {
            Layout.fillWidth: true
            active: Pc.editMode
            visible: active
            sourceComponent: PcEditBanner {}
        }

        PcTopBar {
            Layout.fillWidth: true
            model: shell.model
        }

        PcEmbedded {
            Layout.fillWidth: true
            Layout.fillHeight: true

            GlamBackdrop {
                anchors.fill: parent
            }

            ScreenHost {
                id: host
                anchors.fill: parent
                screen: shell.model.screen
                onScreenChanged: if (!Motion.reduced) arrival.restart()

                NumberAnimation on opacity {
                    id: arrival
                    running: false
                    from: 0.3
                    to: 1
                    duration: 160
                    easing.type: Easing.OutCubic
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 44
            color: PcColors.ground

            Rectangle {
                width: parent.width
                height: 1
                color: PcColors.hairline
            }

            AppText {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                text: "STARVALE · PC 16:9"
                color: Qt.alpha("white", 0.54)
                font.pixelSize: 11
                font.letterSpacing: 1.6
            }
        }
    }

    PcTextEditLayer {
        anchors.fill: parent
        visible: Pc.editMode
        target: screen
    }
}
