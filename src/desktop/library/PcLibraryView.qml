import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

Item {
    id: view

    required property PcLibraryModel model
    readonly property var categories: model.categories

    objectName: model.video ? "pc-video-library" : "pc-image-library"

    component KindButton: PcButton {
        property bool own

        enabled: !own
        hoverEffect: !own
        fill: own ? Glam.gold : "transparent"
        minimumHeight: 38
    }

    ColumnLayout {
        id: head
        x: 40
        y: 20
        width: view.width - 120
        spacing: 12

        RowLayout {
            spacing: 10

            GlamGoldText {
                text: view.model.video ? Pc.tr("영상 라이브러리", "FILM LIBRARY") : Pc.tr("이미지 라이브러리", "IMAGE LIBRARY")
                size: 26
            }

            AppText {
                objectName: "library-count"
                Layout.fillWidth: true
                text: view.model.items.count
                color: Glam.muted
                font.pixelSize: 16
            }

            KindButton {
                objectName: "library-images"
                text: Pc.tr("이미지", "Images")
                own: !view.model.video
                onClicked: view.model.go(PcView.ImageLibrary)
            }

            KindButton {
                objectName: "library-videos"
                text: Pc.tr("동영상", "Videos")
                own: view.model.video
                onClicked: view.model.go(PcView.VideoLibrary)
            }

            AppText {
                Layout.leftMargin: 6
                text: "16:9"
                color: Glam.muted
                font.weight: Font.Bold
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: view.categories.length

                CorvelChip {
                    required property int index
                    readonly property string key: view.categories[index].key

                    objectName: "library-category-" + key
                    text: view.categories[index].label
                    reserveSpace: false
                    selected: view.model.category === key
                    onClicked: view.model.category = key
                }
            }
        }
    }

    PcMediaGrid {
        id: grid
        objectName: "library-grid"
        anchors.fill: parent
        anchors.topMargin: head.y + head.height + 8
        leftMargin: 40
        // Clear of the guides' tab at the window's right edge.
        rightMargin: 80 - spacing
        topMargin: 10
        bottomMargin: 10
        maximumTileWidth: 420
        ratio: 16 / 9
        spacing: 14
        model: view.model.items

        delegate: PcLibraryTile {
            required property int index

            objectName: "library-item-" + index
            width: grid.tileWidth
            height: grid.tileHeight
            onClicked: view.model.openItem(index)
        }
    }

    Spinner {
        anchors.centerIn: grid
        visible: !view.model.loaded
    }

    Column {
        anchors.centerIn: grid
        visible: view.model.loaded && view.model.items.count === 0
        spacing: 12

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "folder_open"
            size: 48
            color: Glam.border
        }

        AppText {
            objectName: "library-empty"
            text: view.model.emptyText
            color: Glam.muted
            font.pixelSize: 16
        }
    }
}
