import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Film
import Starvale.Ui

// A template of the strip: its poster, "TEMPLATE", its gate title and the way to make it.
Pressable {
    id: tile

    required property var card
    required property real metaHeight

    objectName: "film-template-card-" + card.id
    text: card.title
    hoverKind: CorvelHoverKind.Card
    radius: 14
    color: "#1C0F2E"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 5 / 4

            ContentImage {
                id: poster
                anchors.fill: parent
                reference: tile.card.poster
                allowOriginalFallback: false
                fit: PictureFit.Contain
                alignY: 0
                radius: 14
                label: tile.card.title
                errorView: Item {
                    Icon { anchors.centerIn: parent; name: "movie"; size: 40; color: Glam.muted }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: tile.metaHeight
            Layout.margins: 10
            spacing: 4

            AppText {
                Layout.fillWidth: true
                text: "TEMPLATE"
                color: Glam.gold
                font.pixelSize: 10
                font.letterSpacing: 1.6
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            HomeGateTitle {
                Layout.fillWidth: true
                text: tile.card.title
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                AppText {
                    Layout.fillWidth: true
                    text: Lang.tr("내 사진으로 만들기")
                    color: Glam.lilac
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                Icon { name: "arrow_forward"; size: 16; color: Glam.lilac }
            }
        }
    }
}
