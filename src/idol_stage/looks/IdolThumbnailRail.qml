import QtQuick
import QtQuick.Layouts
import Starvale.IdolStage
import Starvale.Ui

// Every stage look in a horizontal rail of numbered thumbnails, the marked one outlined.
ColumnLayout {
    id: rail

    required property IdolThumbnailRailModel model
    readonly property bool atStart: list.contentX <= 1
    readonly property bool atEnd: list.contentX >= list.contentWidth - list.width - 1

    spacing: 12

    // The rail stays where the member left it: the outlined look does not scroll it, so it starts at the first.
    function move(step) {
        const target = Math.max(0, Math.min(list.contentX + step * 0.8 * list.width, list.contentWidth - list.width))
        if (Motion.reduced)
            list.contentX = target
        else
            slide.to = target, slide.restart()
    }

    NumberAnimation { id: slide; target: list; property: "contentX"; duration: 280; easing.type: Easing.OutCubic }

    RowLayout {
        Layout.fillWidth: true
        AppText { objectName: "stage-thumbnail-count"; Layout.fillWidth: true; text: rail.model.count; font.weight: Font.Bold; font.letterSpacing: 1.6 }
        CorvelIconButton {
            objectName: "stage-thumbnails-previous"
            iconName: "arrow_back"
            tooltip: Lang.koEn("이전 썸네일", "Previous thumbnails")
            enabled: !rail.atStart
            onClicked: rail.move(-1)
        }
        CorvelIconButton {
            objectName: "stage-thumbnails-next"
            iconName: "arrow_forward"
            tooltip: Lang.koEn("다음 썸네일", "Next thumbnails")
            enabled: !rail.atEnd
            onClicked: rail.move(1)
        }
    }

    ListView {
        id: list
        objectName: "stage-thumbnail-slider"
        Layout.fillWidth: true
        Layout.preferredHeight: 252 + 45
        orientation: ListView.Horizontal
        spacing: 13
        clip: true
        model: rail.model.entries
        delegate: Pressable {
            id: tile
            required property int index
            required property var modelData
            readonly property bool marked: modelData.key === rail.model.markedId
            objectName: "stage-thumbnail-" + modelData.key
            width: 148
            text: modelData.number + ". " + modelData.title
            radius: 14
            Accessible.selected: marked
            onClicked: rail.model.openEntry(index)
            onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(index, ListView.Contain)

            ColumnLayout {
                width: 148
                spacing: 8
                Item {
                    Layout.preferredWidth: 148
                    Layout.preferredHeight: 222
                    IdolStageImage {
                        anchors.fill: parent
                        reference: tile.modelData.image
                        fit: PictureFit.Contain
                        cacheWidth: 440
                        radius: 14
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: "transparent"
                        border.color: tile.marked ? "#C6FF3D" : "transparent"
                        border.width: 3
                    }
                    Rectangle {
                        x: 8; y: 8
                        radius: 8
                        color: "#CC120720"
                        implicitWidth: number.implicitWidth + 12
                        implicitHeight: number.implicitHeight + 6
                        AppText { id: number; anchors.centerIn: parent; text: tile.modelData.number; color: "white"; font.weight: Font.Bold; font.pixelSize: Theme.sizes.labelMedium }
                    }
                    Icon { anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 8; name: "north_east"; color: "white"; size: 18 }
                }
                AppText { Layout.fillWidth: true; text: tile.modelData.title; elide: Text.ElideRight; maximumLineCount: 1 }
            }
        }
    }
}
