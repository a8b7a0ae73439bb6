import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The selected source, large, over its transport bar.
Rectangle {
    id: monitor

    required property PcMonitorModel model
    readonly property real transportHeight: 48

    radius: 14
    color: PcColors.card
    border.color: Glam.rule

    PcTap {
        id: screen
        objectName: "pc-monitor"
        width: monitor.width
        height: monitor.height - monitor.transportHeight
        hoverEffect: false
        text: monitor.model.caption
        onClicked: monitor.model.toggle()

        PcBezel {
            anchors.fill: parent
            rimColor: Glam.rule

            PcImage {
                anchors.fill: parent
                reference: monitor.model.image
                editKey: monitor.model.editKey
            }

            Rectangle {
                anchors.fill: parent
                visible: monitor.model.showsVideo
                color: "black"

                VideoView { anchors.fill: parent; player: monitor.model.player }
            }
        }

        Repeater {
            model: 4

            Item {
                required property int index

                x: index === 1 || index === 2 ? screen.width - 48 : 22
                y: index >= 2 ? screen.height - 48 : 22
                width: 26
                height: 26
                rotation: 90 * index

                Rectangle { width: 26; height: 2; color: Glam.lightGold }
                Rectangle { width: 2; height: 26; color: Glam.lightGold }
            }
        }

        PcMonitorPill {
            x: 60
            y: 24
            dot: monitor.model.showsVideo ? "#FF3B5C" : Glam.gold
            text: monitor.model.label
        }

        // What a playing or failed film adds comes a frame after the monitor.
        AfterFirstFrame {
            anchors.fill: parent

            Item {
                PcMonitorPill {
                    x: screen.width - width - 60
                    y: 24
                    text: monitor.model.sizeText
                }

                PcMonitorPill {
                    x: 60
                    y: screen.height - height - 24
                    text: monitor.model.errorText
                    textColor: "#FFB3C1"
                }
            }
        }

        PcPlayMark {
            objectName: "pc-monitor-play"
            anchors.centerIn: parent
            visible: monitor.model.hasVideo && !monitor.model.showsVideo && monitor.model.errorText === ""
            size: 76

            AfterFirstFrame {
                anchors.centerIn: parent

                Spinner { visible: monitor.model.opening; size: 92; color: Glam.lightGold }
            }
        }
    }

    AfterFirstFrame {
        x: 14
        y: screen.height
        width: monitor.width - 28
        height: monitor.transportHeight

        PcTransportBar { model: monitor.model }
    }

    // Once the monitor shows, a film is a click away.
    FirstFrameGate {
        onOpened: monitor.model.prepareVideo()
    }
}
