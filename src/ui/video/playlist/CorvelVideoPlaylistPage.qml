import QtQuick
import Starvale.Ui

Rectangle {
    id: root

    required property VideoPlaylistModel model

    objectName: "corvel-video-fullscreen"
    color: "black"
    focus: true
    Keys.onSpacePressed: model.togglePlayback()
    Keys.onUpPressed: model.turnTo(model.index - 1)
    Keys.onDownPressed: model.turnTo(model.index + 1)
    Keys.onLeftPressed: model.skip(-1000)
    Keys.onRightPressed: model.skip(1000)

    Pager {
        id: pages

        readonly property int wanted: root.model.index

        function settle() {
            currentIndex = wanted;
            positionViewAtIndex(wanted, ListView.SnapPosition);
        }

        objectName: "corvel-video-pages"
        anchors.fill: parent
        orientation: ListView.Vertical
        highlightMoveDuration: Motion.reduced ? 0 : 220
        activeFocusOnTab: false
        keyNavigationEnabled: false
        model: root.model.pages
        onWantedChanged: currentIndex = wanted
        onCurrentIndexChanged: if (moving) root.model.turnTo(currentIndex)
        onHeightChanged: resettle.restart()
        Component.onCompleted: settle()

        // Once the pages have taken their new size.
        Timer { id: resettle; interval: 0; onTriggered: pages.settle() }

        delegate: PlaylistSurface {
            required property var modelData
            required property int index

            objectName: "corvel-video-surface-" + modelData.id
            width: pages.width
            height: pages.height
            playlist: root.model
            poster: modelData.poster
            current: index === root.model.index
        }
    }

    PlaylistTopBar {
        width: parent.width
        visible: root.model.controlsVisible
        playlist: root.model
    }

    PlaylistBottomBar {
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.model.controlsVisible && !!root.model.player
        playlist: root.model
    }
}
