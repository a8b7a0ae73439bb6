import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Fixed: the player's texts are shown as written in every language
Rectangle {
    id: root

    required property VideoPlaylistModel playlist
    readonly property int durationMs: playlist.player ? playlist.player.durationMs : 0
    readonly property bool playing: !!playlist.player && playlist.player.playing

    implicitHeight: column.implicitHeight + 16
    color: "#B3000000"

    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        x: 20
        y: 8
        width: parent.width - 40
        spacing: 0
        enabled: root.playlist.usable

        CorvelSlider {
            id: seekBar
            objectName: "corvel-video-seek"
            label: "재생 위치"
            focusPolicy: Qt.NoFocus
            enabled: root.durationMs > 0
            to: Math.max(1, root.durationMs)
            value: Math.min(to, root.playlist.shownMs)
            onPressedChanged: pressed ? root.playlist.dragTo(value) : root.playlist.endDrag()
            onMoved: root.playlist.dragTo(value)
        }

        RowLayout {
            spacing: 2

            CorvelIconButton {
                objectName: "corvel-video-play-pause"
                role: CorvelActionRole.Navigation
                iconName: root.playing ? "pause" : "play_arrow"
                tooltip: root.playing ? "일시정지" : "재생"
                onClicked: root.playlist.togglePlayback()
            }

            CorvelIconButton {
                objectName: "corvel-video-stop"
                role: CorvelActionRole.Navigation
                iconName: "stop"
                tooltip: "정지"
                onClicked: root.playlist.stopPlayback()
            }

            AppText {
                objectName: "corvel-video-time"
                Layout.fillWidth: true
                Layout.leftMargin: 10
                text: root.playlist.timeText
                color: "white"
                font.pixelSize: Theme.sizes.bodyLarge
                wrapMode: Text.NoWrap
            }
        }

        CorvelButton {
            objectName: "corvel-video-create"
            Layout.fillWidth: true
            visible: root.playlist.hasCreate
            role: CorvelActionRole.Navigation
            color: hovered ? "#E62A2A30" : "#B3111115"
            text: "이 스타일로 만들기"
            onClicked: root.playlist.create()
        }
    }
}
