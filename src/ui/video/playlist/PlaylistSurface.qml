import QtQuick
import Starvale.Ui

// One clip's page. A tap shows or hides the bars.
Item {
    id: root

    required property VideoPlaylistModel playlist
    property string poster
    property bool current
    readonly property bool failed: current && playlist.errorText !== ""

    VideoPoster { anchors.fill: parent; visible: !root.failed && !video.visible; reference: root.poster }

    VideoView {
        id: video
        anchors.fill: parent
        visible: root.current && root.playlist.usable
        player: root.playlist.player
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.playlist.controlsVisible = !root.playlist.controlsVisible
    }

    Spinner { anchors.centerIn: parent; visible: root.current && root.playlist.waiting }

    VideoError {
        anchors.fill: parent
        visible: root.failed
        message: root.playlist.errorText
        canRetry: root.playlist.canRetry
        onRetryRequested: root.playlist.retry()
    }
}
