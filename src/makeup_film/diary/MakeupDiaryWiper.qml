import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// The motion's sample with the member's own cut laid over it up to a divider that the member drags.
// Both players belong to the playback; this only shows them and says when its picture is on screen.
ColumnLayout {
    id: wiper

    required property MakeupFilmModel model
    readonly property DiaryPlayback playback: model.playback
    readonly property bool ready: playback !== null && playback.ready
    readonly property bool withResult: ready && playback.hasResult
    // The scrolling column that holds it, whose movement may take the picture off screen.
    property var scroller: null
    property real divider: 0.5
    property bool dragged: false
    // The picture counts as shown while a part of it lies inside the window and the page is on top.
    readonly property bool shown: visible && model.onTop && Window.window !== null && Window.window.active && picture.onScreen

    spacing: 8
    onShownChanged: model.setPreviewShown(shown)
    onPlaybackChanged: {
        divider = 0.5
        dragged = false
        model.setPreviewShown(shown)
    }
    onWithResultChanged: if (withResult && !dragged && !Motion.reduced) sweep.restart()

    NumberAnimation {
        id: sweep
        target: wiper
        property: "divider"
        from: 0.5; to: 0.65; duration: 550
        onFinished: if (!wiper.dragged) back.start()
    }
    NumberAnimation { id: back; target: wiper; property: "divider"; from: 0.65; to: 0.5; duration: 550 }

    Rectangle {
        id: picture
        objectName: "diary-main-preview"

        property bool onScreen: true
        readonly property real ratio: wiper.playback ? wiper.playback.aspectRatio : 4 / 3

        function measure() {
            const place = mapToItem(null, 0, 0)
            onScreen = Window.window !== null && place.x + width > 0 && place.x < Window.width
                       && place.y + height > 0 && place.y < Window.height
        }

        // At most 55 % of the window's height, so that the controls below stay in view.
        readonly property real budget: Math.max(0, (Window.window ? Window.window.height : 1080) * 0.55)
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(wiper.width, budget * ratio)
        Layout.preferredHeight: Math.round(Layout.preferredWidth / ratio)
        color: "black"
        radius: 14
        clip: true

        onYChanged: measure()
        Component.onCompleted: measure()
        Connections {
            target: wiper.scroller
            ignoreUnknownSignals: true
            function onContentYChanged() { picture.measure() }
        }

        Icon {
            anchors.centerIn: parent
            visible: !wiper.ready
            name: "movie"
            size: 48
            color: Glam.muted
        }

        VideoView {
            objectName: "diary-sample"
            anchors.fill: parent
            visible: wiper.ready
            player: wiper.ready ? wiper.playback.samplePlayer : null
        }

        Item {
            objectName: "diary-result-clip"
            visible: wiper.withResult
            width: Math.round(parent.width * wiper.divider)
            height: parent.height
            clip: true

            VideoView {
                width: picture.width
                height: picture.height
                player: wiper.withResult ? wiper.playback.resultPlayer : null
            }
        }

        Rectangle {
            visible: wiper.withResult
            x: Math.round(parent.width * wiper.divider) - 1
            width: 2
            height: parent.height
            color: "white"
        }

        Rectangle {
            visible: wiper.withResult
            x: Math.round(parent.width * wiper.divider) - 19
            y: parent.height / 2 - 19
            width: 38; height: 38; radius: 19
            color: "#E6FFFFFF"
            Icon { anchors.centerIn: parent; name: "unfold_more"; rotation: 90; size: 22; color: "#2A1630" }
        }

        MouseArea {
            objectName: "diary-wipe-gesture"
            anchors.fill: parent
            enabled: wiper.withResult
            preventStealing: true
            onPressed: mouse => {
                wiper.dragged = true
                sweep.stop()
                back.stop()
                wiper.divider = Math.max(0, Math.min(1, mouse.x / width))
            }
            onPositionChanged: mouse => wiper.divider = Math.max(0, Math.min(1, mouse.x / width))
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 8

        CorvelIconButton {
            objectName: "diary-play"
            enabled: wiper.ready
            iconName: wiper.ready && wiper.playback.playing ? "pause" : "play_arrow"
            tooltip: wiper.ready && wiper.playback.playing ? Lang.tr("일시정지") : Lang.tr("재생")
            implicitWidth: 48; implicitHeight: 48
            onClicked: wiper.model.togglePlayback()
        }

        // The divider by keyboard, a tenth of the picture a step.
        CorvelIconButton {
            objectName: "diary-divider-left"
            enabled: wiper.withResult
            iconName: "chevron_left"
            tooltip: Lang.tr("경계선 왼쪽으로")
            implicitWidth: 48; implicitHeight: 48
            onClicked: { wiper.dragged = true; sweep.stop(); back.stop(); wiper.divider = Math.max(0, wiper.divider - 0.1) }
        }
        CorvelIconButton {
            objectName: "diary-divider-right"
            enabled: wiper.withResult
            iconName: "chevron_right"
            tooltip: Lang.tr("경계선 오른쪽으로")
            implicitWidth: 48; implicitHeight: 48
            onClicked: { wiper.dragged = true; sweep.stop(); back.stop(); wiper.divider = Math.min(1, wiper.divider + 0.1) }
        }
    }
}
