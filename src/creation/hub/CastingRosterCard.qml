import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// A roster coach, small. The lead coaches wear a gold border.
PcTap {
    id: tile

    required property var card
    // The most lines that a discipline of the row takes: every tile gives its portrait up for as many, so that
    // the portraits and the names of a row stay in line.
    property int partLines: 1
    readonly property int ownPartLines: part.lineCount

    objectName: "casting-roster-" + card.id
    text: card.name
    radius: 12 * Theme.zoom
    color: PcColors.card
    borderColor: card.lead ? Glam.gold : PcColors.hairline
    borderWidth: card.lead ? 2 : 1
    padding: Math.round(6 * Theme.zoom)

    ColumnLayout {
        anchors.fill: parent
        spacing: Math.round(2 * Theme.zoom)

        // The portrait gives up height where the discipline needs more lines than the tile has room for.
        ContentImage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: width * 4 / 3
            Layout.maximumHeight: width * 4 / 3
            reference: tile.card.image
            fit: PictureFit.Contain
            cacheWidth: 600
            radius: 8 * Theme.zoom
            label: tile.card.name
        }
        PcLine {
            Layout.fillWidth: true
            Layout.topMargin: Math.round(4 * Theme.zoom)
            text: tile.card.name
            color: Glam.lightGold
            font.pixelSize: Theme.sizes.text(15)
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
        // Further lines where the tile is narrow.
        AppText {
            id: part
            Layout.preferredHeight: Math.max(tile.partLines, lineCount) * Math.ceil(implicitHeight / Math.max(1, lineCount))
            Layout.fillWidth: true
            text: tile.card.part
            color: PcColors.caption
            font.pixelSize: Theme.sizes.text(12)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            lineHeight: 0.9
        }
    }
}
