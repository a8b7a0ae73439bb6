import QtQuick
import Starvale.Desktop
import Starvale.Ui

// One camera under the monitor: the member's still or the set's sample, and its name.
Pressable {
    id: tile

    required property var cam

    objectName: "drama-tile-" + cam.n
    text: "CAM " + cam.n + " · " + cam.title
    radius: 12
    borderWidth: cam.selected ? 3 : 1
    borderColor: cam.selected ? Glam.gold : cam.own !== "" ? "#B3FF4FB8" : "#4DF2C25A"
    ScreenReader.checkable: true
    ScreenReader.checked: cam.selected

    Item {
        anchors.fill: parent

        ContentImage {
            anchors.fill: parent
            anchors.margins: 3
            visible: tile.cam.own !== ""
            reference: tile.cam.own
            fit: PictureFit.Cover
            alignY: -0.62
            radius: 10
            cacheWidth: 360
            Accessible.ignored: true
        }

        DramaImage {
            anchors.fill: parent
            anchors.margins: 3
            visible: tile.cam.own === ""
            reference: tile.cam.own === "" ? tile.cam.sample : ""
            fallback: tile.cam.fallback
            caption: "CAM " + tile.cam.n
            fit: PictureFit.Cover
            cacheWidth: 360
            radius: 10
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: 10
            visible: tile.cam.state !== ""
            color: "#8C080310"

            Icon {
                anchors.centerIn: parent
                visible: tile.cam.state === "attention"
                name: "error_outline"
                size: 28
                color: Glam.pink
            }

            Spinner {
                anchors.centerIn: parent
                visible: tile.cam.state === "rendering"
                size: 24
                color: Glam.gold
            }
        }

        AppText {
            x: 10
            y: 8
            text: "CAM " + tile.cam.n
            color: tile.cam.selected ? Glam.gold : "#FFFFFFFF"
            style: Text.Outline
            styleColor: "#99000000"
            font.pixelSize: 12
            font.weight: Font.ExtraBold
            font.letterSpacing: 1
        }

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 3
            height: 30
            radius: 10
            color: "#B3080310"

            AppText {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                verticalAlignment: Text.AlignVCenter
                text: tile.cam.title
                color: tile.cam.selected ? Glam.lightGold : Glam.lilac
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: Font.Bold
            }
        }
    }
}
