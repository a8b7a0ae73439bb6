import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The three coming templates: each plays its sample, nothing more.
RowLayout {
    id: row

    required property var cards

    signal chosen(string id)

    Layout.fillWidth: true
    spacing: 8

    Repeater {
        model: row.cards

        GlamRimCard {
            id: card

            required property var modelData

            objectName: "theater-soon-" + modelData.id
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 200
            radius: 16
            pressable: true
            text: modelData.title
            // The same template may also be offered for a film of one's own: a reader hears that this one opens soon.
            Accessible.name: Lang.koEn(modelData.title + " · 곧 오픈", modelData.title + " · SOON")
            onClicked: row.chosen(modelData.id)

            Item {
                width: parent.width
                height: 200

                ContentImage {
                    anchors.fill: parent
                    radius: card.contentRadius
                    reference: card.modelData.poster
                    fit: PictureFit.Cover
                    alignY: -0.4
                    Accessible.ignored: true
                }
                Rectangle {
                    anchors.fill: parent
                    radius: card.contentRadius
                    gradient: Gradient {
                        GradientStop { position: 0.45; color: "#0013071F" }
                        GradientStop { position: 1; color: "#F013071F" }
                    }
                }
                GlamBadge {
                    anchors { top: parent.top; right: parent.right; margins: 8 }
                    text: Lang.koEn("곧 오픈", "SOON")
                    hot: true
                }
                AppText {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
                    text: card.modelData.title
                    color: "white"
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }
    }
}
