import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// Three acting-coach posters of equal width; each starts practice with an acting coach.
RowLayout {
    id: row

    required property string kind
    required property var images
    property string firstTag: ""

    signal chosen

    Layout.fillWidth: true
    spacing: 8

    Repeater {
        model: row.images

        GlamRimCard {
            id: poster

            required property string modelData
            required property int index

            objectName: "theater-" + row.kind + "-" + index
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 168
            radius: 16
            pressable: true
            text: Lang.koEn("주연: 나", "Starring me") + " " + (index + 1)
            onClicked: row.chosen()

            Item {
                width: parent.width
                height: 168

                ContentImage {
                    anchors.fill: parent
                    radius: poster.contentRadius
                    reference: poster.modelData
                    fit: PictureFit.Cover
                    alignY: -1
                    Accessible.ignored: true
                }
                Rectangle {
                    anchors.fill: parent
                    radius: poster.contentRadius
                    gradient: Gradient {
                        GradientStop { position: 0.5; color: "#0013071F" }
                        GradientStop { position: 1; color: "#E613071F" }
                    }
                }
                Rectangle {
                    visible: poster.index === 0 && row.firstTag !== ""
                    anchors { top: parent.top; right: parent.right; margins: 8 }
                    width: tag.implicitWidth + 12
                    height: tag.implicitHeight + 6
                    radius: 6
                    color: "#FFE84A"

                    AppText {
                        id: tag
                        anchors.centerIn: parent
                        text: row.firstTag
                        color: "#2A1240"
                        font.pixelSize: 11
                        font.weight: Font.Black
                    }
                }
                AppText {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
                    text: Lang.koEn("주연: 나 ▶", "Starring me ▶")
                    color: "white"
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
            }
        }
    }
}
