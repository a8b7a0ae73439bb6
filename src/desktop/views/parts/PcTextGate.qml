import QtQuick
import Starvale.Desktop
import Starvale.Ui

// A card of an icon, a title and a subtitle that leads somewhere.
PcTap {
    id: gate

    property string title
    property string subtitle
    property string iconName: "movie_filter"

    text: title
    implicitWidth: 318
    // What shows the title and the subtitle whole; a row of cards may take the largest.
    readonly property real neededHeight: Math.max(68, words.implicitHeight + 24)

    implicitHeight: neededHeight
    radius: 12
    color: PcColors.card
    borderColor: Glam.rule

    Icon {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        name: gate.iconName
        color: Glam.gold
    }

    Column {
        id: words
        x: 54
        anchors.verticalCenter: parent.verticalCenter
        width: gate.width - x - 12

        // A title too long for a narrow card takes a second line.
        AppText {
            width: parent.width
            text: gate.title
            color: "white"
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 14
            font.weight: Font.ExtraBold
        }

        PcLine {
            width: parent.width
            text: gate.subtitle
            color: PcColors.caption
            font.pixelSize: 12
        }
    }
}
