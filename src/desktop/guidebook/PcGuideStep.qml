import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcTap {
    id: tile

    required property var step
    property int number

    objectName: "guidebook-step-" + step.id
    text: step.title
    implicitHeight: 100
    color: PcColors.card
    borderColor: Glam.rule

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 20
        spacing: 18

        GlamGoldText {
            text: tile.number
            size: 44
            italic: true
        }

        Column {
            Layout.fillWidth: true

            PcLine {
                width: parent.width
                text: tile.step.title
                font.pixelSize: 19
                font.weight: Font.Black
            }

            AppText {
                width: parent.width
                text: tile.step.text
                color: Glam.muted
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 15
            }
        }

        Icon {
            name: "arrow_forward"
            color: Glam.gold
        }
    }
}
