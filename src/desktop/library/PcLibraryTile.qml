import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcTap {
    id: tile

    required property string path
    required property string title
    required property bool video
    required property string thumbnail

    text: title
    radius: 12
    color: PcColors.well
    borderColor: PcColors.hairline

    GradientBox {
        anchors.fill: parent
        visible: tile.video
        radius: tile.radius
        colors: picture.ready ? ["black", "black"] : ["#3B1A5C", "#170B26"]
    }

    PcImage {
        id: picture
        anchors.fill: parent
        reference: tile.video ? tile.thumbnail : tile.path
        fit: tile.video ? PictureFit.Contain : PictureFit.Cover
        cacheWidth: 640
        radius: tile.radius
    }

    Loader {
        anchors.centerIn: parent
        active: tile.video
        sourceComponent: GlamOrb { iconName: "play_arrow"; size: 46 }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64
        radius: tile.radius
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: "#D9000000" }
        }
    }

    PcLine {
        x: 14
        y: tile.height - height - 10
        width: tile.width - 28
        text: tile.title
        font.weight: Font.Bold
    }
}
