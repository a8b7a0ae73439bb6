import QtQuick
import QtQuick.Layouts
import Starvale.Ui

CorvelScaffold {
    id: page

    required property TemporaryResultsModel model

    objectName: "temporary-results-page"
    title: Lang.tr("임시 보관함")

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 820
        padding: 28
        spacing: 12

        Loader {
            Layout.fillWidth: true
            active: page.model.vaultOpen
            visible: active

            sourceComponent: VevuStepGuide {
                stepId: "vault-save"
                koreanText: page.model.koreanGuide
                englishText: page.model.englishGuide
            }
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
