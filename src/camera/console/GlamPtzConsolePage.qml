import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

GlamPage {
    id: page

    required property PtzConsoleModel model
    // The monitor and its five tiles are 0.675 as high as wide, and stay in view together in a low window.
    readonly property real wallWidth: Math.max(480, (page.controller.height - 96) / 0.675)

    objectName: "ptz-console"
    title: model.title
    mainOnLeft: true
    clearsGuideTab: true

    actions: PcTag {
        objectName: "ptz-rec"
        Layout.rightMargin: 12
        Layout.minimumWidth: 132
        visible: page.model.recording
        text: page.model.recBadge
        color: PtzColors.recording
        textColor: "white"
        border.width: 0
        font.pixelSize: 14
    }

    PtzProgramMonitor {
        id: monitor
        Layout.fillWidth: true
        Layout.maximumWidth: page.wallWidth
        Layout.preferredHeight: Math.round(Math.min(page.wallWidth, page.controller.columnWidth) * 9 / 16)
        Layout.alignment: Qt.AlignHCenter
        model: page.model
        consoleWidth: page.width
        onDrawnChanged: page.model.openClips()

        PtzKeyboard { model: page.model }
    }

    PtzMultiview {
        Layout.fillWidth: true
        Layout.maximumWidth: page.wallWidth
        Layout.alignment: Qt.AlignHCenter
        model: page.model
    }

    // The controls come a frame after the pictures.
    side: AfterFirstFrame {
        Layout.fillWidth: true

        Item {
            implicitWidth: controls.implicitWidth
            implicitHeight: controls.implicitHeight

            // While the clips play, the controls stand still: drawn once, they cost one picture a frame. The
            // layer reaches 32 beyond them, for the glow of a key under the pointer, and is drawn at its own
            // size: a layer given a larger source rectangle is squeezed into its item, and its text with it.
            Item {
                x: -32
                y: -32
                width: parent.width + 64
                height: parent.height + 64
                layer.enabled: true

                ColumnLayout {
                    id: controls

                    NumberAnimation on opacity { running: !Motion.reduced; from: 0; to: 1; duration: 150 }

                    x: 32
                    y: 32
                    width: parent.width - 64
                    spacing: page.spacing

                    PtzPanelSwitch {
                        Layout.fillWidth: true
                        model: page.model
                    }

                    // One height for the three panels, so that the transport stays under the hand.
                    GlamRimCard {
                        implicitHeight: 344
                        padding: 16

                        PtzCutPanel { anchors.fill: parent; visible: page.model.panel === 0; model: page.model }
                        PtzZoomPanel { anchors.fill: parent; visible: page.model.panel === 1; model: page.model }
                        PtzContiPanel { anchors.fill: parent; visible: page.model.panel === 2; model: page.model }
                    }

                    GlamRimCard {
                        padding: 14

                        PtzContiBar { width: parent.width; model: page.model }
                    }

                    PtzTransport { model: page.model }
                }
            }
        }
    }
}
