import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// One hero of the carousel, in front or behind.
Pressable {
    id: card

    property var hero: ({})
    property int heroIndex: 0
    property bool front: false
    property real inset: 28
    signal opened

    objectName: "stage-hero-card-" + (hero.key ?? "") + "-" + (front ? "true" : "false")
    text: (hero.title ?? "") + " " + Lang.koEn("프리뷰", "preview")
    radius: 22
    z: front ? 2 : 1
    rotation: heroIndex === 0 ? -3 : 7
    color: heroIndex === 0 ? "#EDE4FF" : "#C9B6F2"
    onClicked: card.opened()


    Item {
        width: card.width
        height: card.height

        IdolStageImage {
            anchors.fill: parent
            anchors.margins: 6
            reference: card.hero.image ?? ""
            fit: PictureFit.Cover
            radius: 18
            cacheWidth: 900
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: card.inset
            anchors.rightMargin: 6
            anchors.bottomMargin: 6
            height: caption.implicitHeight + 20
            radius: 14
            color: "#CC120720"
            RowLayout {
                id: caption
                anchors.fill: parent
                anchors.margins: 10
                AppText {
                    Layout.fillWidth: true
                    text: card.hero.title ?? ""
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: card.front ? Theme.sizes.titleMedium : Theme.sizes.bodyMedium
                    font.weight: Font.Bold
                    color: "white"
                }
                Icon { name: "north_east"; color: "white"; size: 20 }
            }
        }
    }
}
