import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// One page of the catalogue. Only its 24 cards exist.
Item {
    id: panel

    required property StyleEntryModel model

    CreationHeadline {
        y: Math.round(6 * Theme.zoom)
        width: parent.width
        label: Lang.koEn("사진선택", "PHOTO SELECT")
        text: Lang.koEn("취향 선택", "Pick your style")
    }

    FirstFrameGate { id: opened }

    Grid {
        id: grid
        y: Math.round(106 * Theme.zoom)
        columns: 8
        spacing: Math.round(12 * Theme.zoom)

        Repeater {
            model: panel.model.grid.cards

            // Until the card is made, the frame of a card whose picture is still loading.
            Rectangle {
                id: slot

                required property var row

                width: (panel.width - (grid.columns - 1) * grid.spacing) / grid.columns
                height: width / 0.5625
                radius: 10 * Theme.zoom
                color: card.item ? "transparent" : PcColors.card
                border.color: card.item ? "transparent" : slot.row.selected ? Glam.lightGold : PcColors.hairline
                border.width: slot.row.selected ? 3 : 1

                AfterFirstFrame {
                    id: card
                    anchors.fill: parent
                    // Only the first opening waits: another page of cards comes at once.
                    now: opened.open

                    StyleDesktopCard {
                        objectName: "style-card-" + slot.row.key
                        row: slot.row
                        enabled: !panel.model.busy
                        onClicked: panel.model.toggle(slot.row.key)
                    }
                }
            }
        }
    }

    RowLayout {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Math.round(22 * Theme.zoom)

        CreationPill {
            objectName: "style-pc-previous"
            implicitHeight: Math.round(44 * Theme.zoom)
            fontSize: 14
            text: Lang.koEn("◀ 이전", "◀ Prev")
            enabled: panel.model.grid.hasPrevious
            onClicked: panel.model.grid.turn(-1)
        }
        PcLine {
            objectName: "style-pc-page"
            text: panel.model.grid.pageText
            color: Glam.lilac
            font.pixelSize: Theme.sizes.text(17)
            font.weight: Font.Bold
        }
        CreationPill {
            objectName: "style-pc-next"
            implicitHeight: Math.round(44 * Theme.zoom)
            fontSize: 14
            text: Lang.koEn("다음 ▶", "Next ▶")
            enabled: panel.model.grid.hasNext
            onClicked: panel.model.grid.turn(1)
        }
    }
}
