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
    implicitHeight: 68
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
        x: 54
        anchors.verticalCenter: parent.verticalCenter
        width: gate.width - x - 12

        PcLine {
            width: parent.width
            text: gate.title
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
