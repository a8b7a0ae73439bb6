import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Fixed: the player's texts are shown as written in every language
Rectangle {
    id: root

    required property VideoPlaylistModel playlist

    implicitHeight: 72
    color: "#8C000000"

    MouseArea { anchors.fill: parent }

    RowLayout {
        anchors.fill: parent
        // Home and Back float over the left end of a pushed page.
        anchors.leftMargin: root.playlist.canPop ? 214 : 12
        anchors.rightMargin: 28
        spacing: 10

        CorvelIconButton {
            objectName: "corvel-video-navigation"
            role: CorvelActionRole.Navigation
            iconName: "arrow_back"
            tooltip: "돌아가기 메뉴"
            onClicked: menu.open()

            PopupMenu {
                id: menu

                PopupMenuItem {
                    objectName: "corvel-video-previous"
                    visible: root.playlist.index > 0
                    iconName: "skip_previous"
                    text: "이전 영상"
                    onTriggered: root.playlist.turnTo(root.playlist.index - 1)
                }
                PopupMenuItem {
                    objectName: "corvel-video-next"
                    visible: root.playlist.index + 1 < root.playlist.pages.length
                    iconName: "skip_next"
                    text: "다음 영상"
                    onTriggered: root.playlist.turnTo(root.playlist.index + 1)
                }
                PopupMenuItem {
                    objectName: "corvel-video-gallery"
                    visible: root.playlist.hasGallery
                    iconName: "grid_view"
                    text: "갤러리"
                    onTriggered: root.playlist.showGallery()
                }
                PopupMenuItem {
                    objectName: "corvel-video-back"
                    visible: root.playlist.canPop
                    iconName: "arrow_back"
                    text: "이전 화면"
                    onTriggered: root.playlist.dismiss()
                }
            }
        }

        AppText {
            Layout.fillWidth: true
            text: root.playlist.title
            color: "white"
            font.pixelSize: 18
            font.weight: Font.DemiBold
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        AppText { text: root.playlist.placeText; color: "#CCFFFFFF"; font.pixelSize: Theme.sizes.bodyLarge }
    }
}
