import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// Five numbered slots, which the picks fill from the left.
Column {
    id: slots

    required property StyleEntryModel model
    readonly property real slotWidth: (width - 4 * Math.round(10 * Theme.zoom)) / 5
    readonly property real slotHeight: slotWidth / 0.5625

    spacing: Math.round(8 * Theme.zoom)

    RowLayout {
        width: slots.width
        spacing: Math.round(10 * Theme.zoom)

        PcLine {
            Layout.alignment: Qt.AlignBaseline
            text: Lang.koEn("고른 이미지", "My picks")
            font.pixelSize: Theme.sizes.text(24)
            font.weight: Font.Black
        }
        PcLine {
            Layout.alignment: Qt.AlignBaseline
            Layout.fillWidth: true
            text: Lang.koEn("누르면 선택이 풀려요", "Tap to remove")
            color: Glam.muted
            font.pixelSize: Theme.sizes.text(15)
        }
        PcLine {
            objectName: "selection-count"
            // Clear of the guides' tab, which hangs at the window's edge.
            Layout.rightMargin: Math.round(44 * Theme.zoom)
            Layout.alignment: Qt.AlignBaseline
            text: slots.model.picks.count + " / 5"
            color: Glam.lightGold
            font.pixelSize: Theme.sizes.text(24)
            font.weight: Font.Black
        }
    }

    Row {
        spacing: Math.round(10 * Theme.zoom)

        Repeater {
            model: slots.model.picks

            StyleDesktopCard {
                objectName: "style-selected-thumbnail-" + row.key
                width: slots.slotWidth
                height: slots.slotHeight
                cacheWidth: 240
                enabled: !slots.model.busy
                onClicked: slots.model.toggle(row.key)
            }
        }

        Repeater {
            model: 5

            Rectangle {
                id: empty

                required property int index

                visible: index >= slots.model.picks.count
                width: slots.slotWidth
                height: slots.slotHeight
                radius: 10 * Theme.zoom
                color: Glam.panel
                border.color: Glam.rule

                AppText {
                    anchors.centerIn: parent
                    text: empty.index + 1
                    color: Glam.border
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.sizes.text(34)
                }
            }
        }
    }
}
