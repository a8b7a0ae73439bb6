import QtQuick
import QtQuick.Layouts
import Starvale.Ui

Item {
    id: root

    required property PcVideoModel model
    readonly property real barsHeight: 112

    objectName: "pc-video-dialog"
    implicitWidth: Math.min(1280, Window.width - 80, (Window.height - 80 - barsHeight) * 16 / 9)
    implicitHeight: implicitWidth * 9 / 16 + barsHeight
    focus: true
    Keys.onSpacePressed: if (model.player) model.player.togglePlayback()
    Accessible.role: Accessible.Dialog
    Accessible.name: model.title

    // Deepens the veil that lies behind every dialog to 90 %.
    Rectangle {
        anchors.centerIn: parent
        width: root.Window.width * 2
        height: root.Window.height * 2
        color: "#C8000000"
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "#120C16"
        border.color: Theme.colors.gold
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: 62
            Layout.leftMargin: 20
            Layout.rightMargin: 6

            AppText {
                Layout.fillWidth: true
                text: root.model.title
                font.pixelSize: 18
                font.weight: Font.Bold
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }

            CorvelIconButton {
                objectName: "pc-video-close"
                iconName: "close"
                tooltip: Lang.koEn("닫기", "Close")
                onClicked: root.model.dismiss()
            }
        }

        Rectangle {
            objectName: "pc-video-picture"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "black"

            VideoView {
                anchors.fill: parent
                visible: !!player
                player: root.model.player

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.model.player.togglePlayback()
                }

                PlayBadge { anchors.centerIn: parent; size: 76; visible: !!parent.player && !parent.player.playing }
            }

            Spinner { anchors.centerIn: parent; visible: !root.model.player && root.model.messageText === "" }

            AppText {
                anchors.centerIn: parent
                width: parent.width - 64
                text: root.model.messageText
                color: "white"
                font.pixelSize: Theme.sizes.bodyLarge
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 48

            VideoSeekBar {
                objectName: "pc-video-seek"
                anchors.centerIn: parent
                width: parent.width - 24
                visible: !!player
                player: root.model.player
                color: Theme.colors.gold
            }
        }
    }
}
