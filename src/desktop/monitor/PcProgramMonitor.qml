import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The selected source, large, over its transport bar.
Rectangle {
    id: monitor

    required property PcMonitorModel model
    readonly property real u: Theme.zoom
    readonly property real transportHeight: Math.round(48 * u)

    radius: 14 * u
    color: PcColors.card
    border.color: Glam.rule

    PcTap {
        id: screen
        objectName: "pc-monitor"
        width: monitor.width
        height: monitor.height - monitor.transportHeight
        hoverEffect: false
        text: monitor.model.caption
        // It shows the source that is also offered among the sources below: a reader hears which is the monitor,
        // after the label that it draws.
        Accessible.name: monitor.model.label
        ScreenReader.context: Lang.koEn("프로그램 모니터 · " + text, "Program monitor · " + text)
        onClicked: monitor.model.toggle()

        PcBezel {
            anchors.fill: parent
            radius: monitor.radius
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

                readonly property real inset: Math.round(22 * monitor.u)

                x: index === 1 || index === 2 ? screen.width - inset - width : inset
                y: index >= 2 ? screen.height - inset - height : inset
                width: Math.round(26 * monitor.u)
                height: width
                rotation: 90 * index

                Rectangle { width: parent.width; height: 2; color: Glam.lightGold }
                Rectangle { width: 2; height: parent.height; color: Glam.lightGold }
            }
        }

        PcMonitorPill {
            x: Math.round(60 * monitor.u)
            y: Math.round(24 * monitor.u)
            dot: monitor.model.showsVideo ? "#FF3B5C" : Glam.gold
            text: monitor.model.label
        }

        // What a playing or failed film adds comes a frame after the monitor.
        AfterFirstFrame {
            anchors.fill: parent

            Item {
                PcMonitorPill {
                    x: screen.width - width - Math.round(60 * monitor.u)
                    y: Math.round(24 * monitor.u)
                    text: monitor.model.sizeText
                }

                PcMonitorPill {
                    x: Math.round(60 * monitor.u)
                    y: screen.height - height - Math.round(24 * monitor.u)
                    text: monitor.model.errorText
                    textColor: "#FFB3C1"
                }
            }
        }

        PcPlayMark {
            objectName: "pc-monitor-play"
            anchors.centerIn: parent
            visible: monitor.model.hasVideo && !monitor.model.showsVideo && monitor.model.errorText === ""
            size: Math.round(76 * monitor.u)

            AfterFirstFrame {
                anchors.centerIn: parent

                Spinner { visible: monitor.model.opening; size: Math.round(92 * monitor.u); color: Glam.lightGold }
            }
        }
    }

    AfterFirstFrame {
        x: Math.round(14 * monitor.u)
        y: screen.height
        width: monitor.width - 2 * x
        height: monitor.transportHeight

        PcTransportBar { model: monitor.model }
    }

    // Once the monitor shows, a film is a click away.
    FirstFrameGate {
        onOpened: monitor.model.prepareVideo()
    }
}
