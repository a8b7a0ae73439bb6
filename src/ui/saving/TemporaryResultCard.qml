import QtQuick
import QtQuick.Layouts
import Starvale.Ui

Rectangle {
    id: card

    required property var row
    property bool downloadable

    signal downloadRequested

    implicitHeight: 92
    radius: Theme.shapes.cardRadius
    color: Theme.colors.card
    border.color: Theme.colors.divider

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 12
        spacing: 18

        Rectangle {
            implicitWidth: 56
            implicitHeight: 56
            radius: 16
            color: Qt.alpha(Theme.colors.gold, 0.14)

            Icon {
                anchors.centerIn: parent
                name: card.row.video ? "movie_outlined" : "image_outlined"
                size: 28
                color: Theme.colors.gold
            }
        }
        ColumnLayout {
            spacing: 2

            AppText {
                Layout.fillWidth: true
                text: card.row.title
                font.pixelSize: Theme.sizes.titleMedium
                font.weight: Font.DemiBold
            }
            AppText {
                Layout.fillWidth: true
                text: card.row.expiry
                color: Theme.colors.mutedText
            }
        }
        CorvelButton {
            objectName: "temporary-download-" + card.row.key
            text: Lang.tr("다운로드")
            iconName: "download"
            busy: card.row.saving
            enabled: card.downloadable
            onClicked: card.downloadRequested()
        }
    }
}
