import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// One main template: its poster on the right 70 %, fading into plum, and its number, title and description
// on the left. The play button plays its sample, also while the form is locked.
// Fixed: the theater page shows its texts as written
Pressable {
    id: card

    required property var entry
    required property int bannerHeight
    property bool locked: false

    signal chosen
    signal sample

    objectName: "template-choice-" + entry.id
    text: entry.title
    // The page also offers the template's film under its title: a reader hears that this is the template.
    ScreenReader.description: "템플릿"
    implicitHeight: bannerHeight
    Layout.fillWidth: true
    radius: 18
    color: "#2A1240"
    borderColor: Glam.gold
    borderWidth: entry.selected ? 2 : 1
    hoverEffect: false
    ScreenReader.checkable: true
    ScreenReader.checked: entry.selected
    onClicked: if (!card.locked) card.chosen()

    RoundedClip {
        anchors.fill: parent
        anchors.margins: card.borderWidth
        radius: card.radius - card.borderWidth

        ContentImage {
            x: parent.width * 0.3
            width: parent.width * 0.7
            height: parent.height
            reference: card.entry.poster
            fit: PictureFit.Cover
            alignY: card.entry.alignY
            Accessible.ignored: true
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FF2A1240" }
                GradientStop { position: 0.3; color: "#E62A1240" }
                GradientStop { position: 0.58; color: "#002A1240" }
            }
        }
    }

    ColumnLayout {
        x: 14
        y: 10
        width: (card.width - 26) * 0.43
        spacing: 5

        RowLayout {
            spacing: 8
            Layout.preferredHeight: 20

            Rectangle {
                width: 16
                height: 16
                radius: 8
                color: "transparent"
                border.color: Glam.gold
                border.width: 2

                Rectangle {
                    anchors.centerIn: parent
                    visible: card.entry.selected
                    width: 8
                    height: 8
                    radius: 4
                    color: Glam.lightGold
                }
            }
            AppText {
                text: card.entry.number
                color: Glam.gold
                font.pixelSize: 14
                font.weight: Font.Black
            }
        }
        AppText {
            Layout.fillWidth: true
            text: card.entry.title
            color: "white"
            font.pixelSize: 16
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        AppText {
            Layout.fillWidth: true
            text: card.entry.description
            color: Glam.muted
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }
    }

    CorvelIconButton {
        objectName: "template-sample-" + card.entry.id
        anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
        iconName: "play_arrow"
        // A scrim of its own, so that it reads on the brightest banner.
        color: "#8C080310"
        textColor: "white"
        tooltip: "템플릿 샘플 보기"
        // The three cards' buttons are told apart by their titles, heard after the tooltip's words.
        ScreenReader.context: card.entry.title
        onClicked: card.sample()
    }
}
