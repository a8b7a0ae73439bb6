import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// The before/after viewer in the diary's preview column. Both players belong to the playback; this shows them
// and says when its picture is on screen. While the preview is enlarged it keeps only its place.
Item {
    id: wiper

    required property MakeupFilmModel model
    readonly property DiaryPlayback playback: model.playback
    readonly property bool withResult: playback !== null && playback.ready && playback.hasResult
    // The scrolling column that holds it, whose movement may take the picture off screen.
    property var scroller: null
    property bool onScreen: true
    // At most 55 % of the window's height, so that the controls below stay in view.
    readonly property real budget: Math.max(0, (Window.window ? Window.window.height : 1080) * 0.55)
    // The picture counts as shown while a part of it lies inside the window and the page is on top.
    readonly property bool shown: visible && !model.enlarged && model.onTop && Window.window !== null
                                  && Window.window.active && onScreen

    // Only the picture counts, not the buttons below it.
    function measure() {
        const picture = surface.picture
        const place = picture.mapToItem(null, 0, 0)
        onScreen = Window.window !== null && place.x + picture.width > 0 && place.x < Window.width
                   && place.y + picture.height > 0 && place.y < Window.height
    }

    // Also while enlarged, so that the page keeps its layout.
    implicitHeight: surface.implicitHeight

    onShownChanged: model.setPreviewShown(shown)
    onPlaybackChanged: model.setPreviewShown(shown)
    onWithResultChanged: if (withResult && !dragged && !Motion.reduced) sweep.restart()
    onYChanged: measure()
    onHeightChanged: measure()
    Component.onCompleted: measure()

    Connections {
        target: wiper.scroller
        ignoreUnknownSignals: true
        function onContentYChanged() { wiper.measure() }
    }
    // Taking the divider ends the sweep for this pair.
    readonly property bool dragged: model.dragged
    onDraggedChanged: if (dragged) { sweep.stop(); back.stop() }

    // The divider's introductory sweep: from the middle to 0.65 and back, once for each pair.
    property real sweepAt: 0.5
    onSweepAtChanged: if (sweep.running || back.running) model.divider = sweepAt
    NumberAnimation {
        id: sweep
        target: wiper
        property: "sweepAt"
        from: 0.5; to: 0.65; duration: 550
        onFinished: if (!wiper.dragged) back.start()
    }
    NumberAnimation { id: back; target: wiper; property: "sweepAt"; from: 0.65; to: 0.5; duration: 550 }

    DiarySurface {
        id: surface
        width: parent.width
        visible: !wiper.model.enlarged
        model: wiper.model
        budget: wiper.budget
    }
}
