import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcTap {
    id: tile

    required property var step
    property int number
    readonly property real u: Theme.zoom

    objectName: "guidebook-step-" + step.id
    text: step.title
    implicitHeight: Math.round(100 * u)
    // A step whose text takes a third line in a low window keeps it; the others give up the room.
    Layout.minimumHeight: words.implicitHeight + Math.round(12 * u)
    color: PcColors.card
    borderColor: Glam.rule

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Math.round(24 * tile.u)
        anchors.rightMargin: Math.round(20 * tile.u)
        spacing: Math.round(18 * tile.u)

        GlamGoldText {
            text: tile.number
            size: 44
            italic: true
        }

        Column {
            id: words
            Layout.fillWidth: true

            PcLine {
                width: parent.width
                text: tile.step.title
                font.pixelSize: Theme.sizes.text(19)
                font.weight: Font.Black
            }

            AppText {
                width: parent.width
                text: tile.step.text
                color: Glam.muted
                maximumLineCount: 3
                elide: Text.ElideRight
                font.pixelSize: Theme.sizes.text(15)
            }
        }

        Icon {
            name: "arrow_forward"
            size: Math.round(24 * tile.u)
            color: Glam.gold
        }
    }
}
