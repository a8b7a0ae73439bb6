import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

RowLayout {
    id: transport

    required property PtzConsoleModel model

    spacing: 8

    PtzKey {
        objectName: "ptz-play"
        enabled: transport.model.hasClips
        iconName: transport.model.videosPlaying ? "pause" : "play_arrow"
        text: transport.model.videosPlaying ? Lang.koEn("일시정지", "Pause") : Lang.koEn("재생", "Play")
        onClicked: transport.model.togglePlay()
    }

    PcTap {
        id: record
        objectName: "ptz-record"
        Layout.fillWidth: true
        implicitHeight: 56
        radius: 12
        enabled: !transport.model.playing
        opacity: enabled ? 1 : 0.45
        hoverEffect: enabled
        text: transport.model.recordLabel
        onClicked: transport.model.record()

        GradientBox {
            anchors.fill: parent
            radius: record.radius
            colors: transport.model.recording ? [PtzColors.recording, "#D91F42"] : ["#FF6FC6", "#D62E9A"]
        }

        Row {
            anchors.centerIn: parent
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: transport.model.recording ? "stop" : "fiber_manual_record"
                size: 22
                color: "white"
            }

            PcLine { text: record.text; font.pixelSize: 17; font.weight: Font.Black }
        }
    }

    PtzKey {
        objectName: "ptz-conti-play"
        enabled: transport.model.hasConti && !transport.model.recording
        iconName: "replay"
        text: Lang.koEn("콘티 재생", "Play the conti")
        onClicked: transport.model.playConti()
    }
}
