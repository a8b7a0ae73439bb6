import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

RowLayout {
    id: bar

    required property PcMonitorModel model
    readonly property bool playing: model.player?.playing ?? false
    readonly property real u: Theme.zoom

    spacing: Math.round(12 * u)

    component Chip: PcButton {
        minimumHeight: Math.round(30 * Theme.zoom)
        horizontalPadding: Math.round(14 * Theme.zoom)
        radius: minimumHeight / 2
        font.pixelSize: Theme.sizes.text(13)
    }

    PcTap {
        objectName: "pc-transport-toggle"
        implicitWidth: Math.round(36 * bar.u)
        implicitHeight: implicitWidth
        radius: implicitWidth / 2
        visible: bar.model.hasVideo
        text: bar.playing ? Lang.koEn("일시정지", "Pause") : Lang.koEn("재생", "Play")
        onClicked: bar.model.toggle()

        Icon { anchors.centerIn: parent; name: bar.playing ? "pause" : "play_arrow"; size: Math.round(28 * bar.u); color: Glam.lightGold }
    }

    PcLine {
        objectName: "pc-timecode"
        text: bar.model.timecode
        color: Glam.lilac
        font.weight: Font.Bold
    }

    VideoSeekBar {
        objectName: "pc-transport-seek"
        visible: !!bar.model.player
        player: bar.model.player
        color: Glam.gold
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: Math.round(15 * bar.u)
        Layout.rightMargin: Math.round(15 * bar.u)
        implicitHeight: 4
        visible: !bar.model.player
        radius: 2
        color: "#26FFFFFF"
    }

    PcLine {
        Layout.maximumWidth: Math.round(340 * bar.u)
        text: bar.model.caption
        font.weight: Font.DemiBold
    }

    Chip {
        objectName: "pc-open-ptz"
        visible: bar.model.offersPtz
        text: Pc.tr("PTZ 콘솔 열기", "Open PTZ console")
        fill: Glam.gold
        onClicked: bar.model.openPtz()
    }

    Chip {
        objectName: "pc-full-screen"
        visible: bar.model.offersFullScreen
        text: Pc.tr("전체 화면", "Full screen")
        onClicked: bar.model.openFullScreen()
    }
}
