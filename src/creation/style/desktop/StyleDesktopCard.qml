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
    radius: 10 * Theme.zoom
    color: PcColors.card
    borderColor: row.selected ? Glam.lightGold : PcColors.hairline
    borderWidth: row.selected ? 3 : 1
    hoverEffect: enabled
    ScreenReader.selected: row.selected

    Loader {
        anchors.fill: parent
        active: card.row.selected
        sourceComponent: Shadow { radius: card.radius; color: "#99F2C25A"; blur: 16 * Theme.zoom; hollow: true }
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
        anchors { right: parent.right; bottom: parent.bottom; margins: Math.round(6 * Theme.zoom) }
        visible: card.row.selected
        width: Math.round(26 * Theme.zoom)
        height: Math.round(26 * Theme.zoom)
        radius: 13 * Theme.zoom
        color: Glam.lightGold

        Icon { anchors.centerIn: parent; name: "check"; size: Math.round(18 * Theme.zoom); color: PcColors.ink }
    }
}
