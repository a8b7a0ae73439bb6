import QtQuick
import QtQuick.Layouts
import Starvale.Ui

ColumnLayout {
    id: page

    required property TemporaryResultsModel model

    objectName: "temporary-results-page"
    spacing: 0

    CorvelAppBar {
        title: Lang.tr("임시 보관함")
    }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        maximumWidth: 820
        padding: 28
        spacing: 12

        AppText {
            Layout.fillWidth: true
            visible: page.model.vaultOpen
            text: Lang.koEn(page.model.koreanGuide, page.model.englishGuide)
        }

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 96
            visible: emptyText.visible
            name: page.model.vaultOpen ? "hourglass_empty" : "lock_outline"
            size: 56
            color: Theme.colors.gold
        }
        AppText {
            id: emptyText

            Layout.fillWidth: true
            visible: text !== ""
            text: page.model.emptyText
            color: Theme.colors.mutedText
            font.pixelSize: Theme.sizes.bodyLarge
            horizontalAlignment: Text.AlignHCenter
        }

        Repeater {
            model: page.model.results

            delegate: TemporaryResultCard {
                Layout.fillWidth: true
                downloadable: !page.model.saving
                onDownloadRequested: page.model.download(row.key)
            }
        }
    }
}
