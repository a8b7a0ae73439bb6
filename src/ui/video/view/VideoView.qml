import QtMultimedia
import QtQuick
import Starvale.Ui

// Shows a player's picture; any number of views may show the same player. The picture is fitted whole, or with
// `cover` fills the view. It is an ordinary item: `scale`, `x` and `y` under a clipping parent frame it further.
Item {
    id: root

    property VideoPlayer player
    property bool cover: false
    // Where the picture stands when it is smaller or larger than the view, from -1 (left, top) to 1.
    property real alignX: 0
    property real alignY: 0
    readonly property real aspectRatio: player ? player.aspectRatio : 16 / 9

    clip: cover

    // A sink starts the media back end and, in a window, a graphics context of its own: tens of milliseconds on
    // the UI thread. So it waits for the first player, and stays for the next.
    Loader {
        id: output

        width: root.cover ? Math.max(root.width, root.height * root.aspectRatio)
                          : Math.min(root.width, root.height * root.aspectRatio)
        height: width / root.aspectRatio
        x: (root.width - width) * (root.alignX + 1) / 2
        y: (root.height - height) * (root.alignY + 1) / 2
        active: false
        sourceComponent: VideoOutput { fillMode: VideoOutput.Stretch }
    }

    VideoFeed {
        // A hidden view uploads nothing.
        player: root.visible ? root.player : null
        sink: output.item?.videoSink ?? null
        onPlayerChanged: if (player) output.active = true
    }
}
