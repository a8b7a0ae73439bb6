import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// The picture of the wipe viewer and its buttons: the motion's sample, the member's own cut over it up to the
// divider, and play, the divider's steps and, inline, enlarge. The page and the enlarged preview each show one,
// over the same players and the same divider.
ColumnLayout {
    id: surface

    required property MakeupFilmModel model
    // The height that the picture may take; its width follows the clip's aspect ratio.
    required property real budget
    property bool inline: true
    readonly property DiaryPlayback playback: model.playback
    readonly property bool ready: playback !== null && playback.ready
    readonly property bool withResult: ready && playback.hasResult
    readonly property alias picture: picture

    spacing: 0

    Rectangle {
        id: picture
        objectName: surface.inline ? "diary-main-preview" : "diary-enlarged-preview"

        readonly property real ratio: surface.playback ? surface.playback.aspectRatio : 4 / 3

        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.max(0, Math.min(surface.width, surface.budget * ratio))
        Layout.preferredHeight: Math.round(Layout.preferredWidth / ratio)
        color: "black"
        radius: surface.inline ? 14 : 0
        clip: true

        Icon {
            anchors.centerIn: parent
            visible: !surface.ready
            name: "movie"
            size: 48
            color: Glam.muted
        }

        VideoView {
            objectName: surface.inline ? "diary-sample" : "diary-enlarged-sample"
            anchors.fill: parent
            visible: surface.ready
            player: surface.ready ? surface.playback.samplePlayer : null
        }

        Item {
            objectName: surface.inline ? "diary-result-clip" : "diary-enlarged-result-clip"
            visible: surface.withResult
            width: Math.round(parent.width * surface.model.divider)
            height: parent.height
            clip: true

            VideoView {
                width: picture.width
                height: picture.height
                player: surface.withResult ? surface.playback.resultPlayer : null
            }
        }

        Rectangle {
            visible: surface.withResult
            x: Math.round(parent.width * surface.model.divider) - 1
            width: 2
            height: parent.height
            color: "white"
        }

        Rectangle {
            visible: surface.withResult
            x: Math.round(parent.width * surface.model.divider) - 19
            y: parent.height / 2 - 19
            width: 38; height: 38; radius: 19
            color: "#E6FFFFFF"
            Icon { anchors.centerIn: parent; name: "unfold_more"; rotation: 90; size: 22; color: "#2A1630" }
        }

        MouseArea {
            objectName: surface.inline ? "diary-wipe-gesture" : "diary-enlarged-wipe-gesture"
            anchors.fill: parent
            enabled: surface.withResult
            preventStealing: true
            cursorShape: enabled ? Qt.SizeHorCursor : Qt.ArrowCursor
            onPressed: mouse => surface.model.dragDivider(mouse.x / width)
            onPositionChanged: mouse => surface.model.dragDivider(mouse.x / width)
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 48
        spacing: 8

        CorvelIconButton {
            objectName: surface.inline ? "diary-play" : "diary-enlarged-play"
            enabled: surface.ready
            iconName: surface.ready && surface.playback.playing ? "pause" : "play_arrow"
            tooltip: surface.ready && surface.playback.playing ? Lang.tr("일시정지") : Lang.tr("재생")
            implicitWidth: 48; implicitHeight: 48
            onClicked: surface.model.togglePlayback()
        }

        // The divider by keyboard, a tenth of the picture a step.
        CorvelIconButton {
            objectName: surface.inline ? "diary-divider-left" : "diary-enlarged-divider-left"
            visible: surface.withResult
            iconName: "chevron_left"
            tooltip: Lang.tr("경계선 왼쪽으로")
            implicitWidth: 48; implicitHeight: 48
            onClicked: surface.model.dragDivider(surface.model.divider - 0.1)
        }
        CorvelIconButton {
            objectName: surface.inline ? "diary-divider-right" : "diary-enlarged-divider-right"
            visible: surface.withResult
            iconName: "chevron_right"
            tooltip: Lang.tr("경계선 오른쪽으로")
            implicitWidth: 48; implicitHeight: 48
            onClicked: surface.model.dragDivider(surface.model.divider + 0.1)
        }

        CorvelIconButton {
            objectName: "diary-expand"
            visible: surface.inline
            enabled: surface.ready
            iconName: "open_in_full"
            tooltip: Lang.tr("확대")
            implicitWidth: 48; implicitHeight: 48
            onClicked: surface.model.enlarge()
        }
    }
}
