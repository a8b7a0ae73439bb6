import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// A catalogue image, in the grid or among the picks.
PcTap {
    id: card

    required property var row
    property alias cacheWidth: picture.cacheWidth

    text: row.title
    radius: 10
    color: PcColors.card
    borderColor: row.selected ? Glam.lightGold : PcColors.hairline
    borderWidth: row.selected ? 3 : 1
    hoverEffect: enabled
    Accessible.selected: row.selected

    Loader {
        anchors.fill: parent
        active: card.row.selected
        sourceComponent: Shadow { radius: card.radius; color: "#99F2C25A"; blur: 16; hollow: true }
    }

    IdolStageImage {
        id: picture
        anchors.fill: parent
        reference: card.row.image
        fit: PictureFit.Contain
        radius: card.radius
        cacheWidth: 300
        opacity: loading && reference.startsWith("assets/") ? 0 : 1
        Accessible.ignored: true

        Behavior on opacity { NumberAnimation { duration: Motion.reduced ? 0 : 160 } }
    }

    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
        visible: card.row.selected
        width: 26
        height: 26
        radius: 13
        color: Glam.lightGold

        Icon { anchors.centerIn: parent; name: "check"; size: 18; color: PcColors.ink }
    }
}
