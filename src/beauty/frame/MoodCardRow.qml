import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Both editions of the mood gallery: "FIND YOUR MOOD" over three equal cards. `cards` holds a title and an
// image for each; the edition says how a picture is drawn and what a tap does.
ColumnLayout {
    id: gallery

    property var cards: []
    property string keyPrefix
    property bool stagePictures: false
    property string heading
    // Each card's share of the row. The pictures take their height from it rather than from their own implicit
    // width, which goes round the row's layout and left them taller than their press areas, with the titles over
    // the pictures.
    readonly property real cardWidth: Math.max(0, (width - 2 * row.spacing) / 3)
    signal opened(int index)

    spacing: 12

    AppText { text: "FIND YOUR MOOD"; color: Glam.lightGold; font.letterSpacing: 2; font.pixelSize: Theme.sizes.labelMedium }
    AppText { visible: gallery.heading !== ""; text: gallery.heading; font.pixelSize: Theme.sizes.titleLarge; font.weight: Font.Bold }

    RowLayout {
        id: row
        Layout.fillWidth: true
        spacing: 10
        visible: gallery.cards.length > 0

        Repeater {
            model: gallery.cards

            ColumnLayout {
                id: card
                required property int index
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 8

                Pressable {
                    objectName: gallery.keyPrefix + card.index
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.round(gallery.cardWidth / 0.69)
                    text: card.modelData.title
                    radius: 18
                    onClicked: gallery.opened(card.index)

                    Item {
                        anchors.fill: parent
                        Loader {
                            anchors.fill: parent
                            sourceComponent: gallery.stagePictures ? stagePicture : contentPicture
                        }
                    }
                    Component {
                        id: stagePicture
                        IdolStageImage { anchors.fill: parent; reference: card.modelData.image; fit: PictureFit.Cover; radius: 18; cacheWidth: 600 }
                    }
                    Component {
                        id: contentPicture
                        ContentImage { anchors.fill: parent; reference: card.modelData.image; fit: PictureFit.Cover; radius: 18; cacheWidth: 600 }
                    }
                    Icon {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 10
                        name: "open_in_full"
                        color: "white"
                    }
                }
                // One line: a title that wrapped while the row was still narrow kept the height of those lines.
                AppText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    text: card.modelData.title
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1.2
                }
            }
        }
    }
}
