import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

PcFrame16x9 {
    id: page

    required property SelectedImageResultModel model

    title: Lang.koEn("데뷔 포토", "DEBUT PHOTO")
    body: ScaledCanvas {
        anchors.fill: parent

        GlamRimCard {
            width: Math.round(1180 * Theme.zoom)
            height: parent.height
            radius: 24 * Theme.zoom
            strong: true
            padding: Math.round(16 * Theme.zoom)
            decoration: GlamDust { anchors.fill: parent; seed: 5 }

            ScreenHost { objectName: "result-picture"; anchors.fill: parent; screen: page.model.picture }
        }

        ColumnLayout {
            x: Math.round(1220 * Theme.zoom)
            // Clear of the guides' tab, which hangs at the window's edge.
            width: parent.width - x - Math.round(40 * Theme.zoom)
            height: parent.height
            spacing: 0

            CreationHeadline {
                Layout.fillWidth: true
                Layout.topMargin: Math.round(6 * Theme.zoom)
                label: Lang.koEn("사진선택 → 이미지 만들기", "Photo select → create image")
                text: Lang.koEn("데뷔 포토", "Debut photo")
            }

            AppText {
                Layout.fillWidth: true
                Layout.topMargin: Math.round(14 * Theme.zoom)
                text: Lang.koEn("처음으로 만든 내 사진이에요. 만든 사진은 보관함에 24시간 보관돼요.",
                                "Your very first shot. It is kept in your vault for 24 hours.")
                color: Glam.lilac
                font.pixelSize: Theme.sizes.text(19)
            }

            SelectedResultActions { model: page.model; Layout.fillWidth: true; Layout.topMargin: Math.round(32 * Theme.zoom) }

            GlamDust { Layout.fillWidth: true; Layout.fillHeight: true; Layout.margins: Math.round(16 * Theme.zoom); seed: 23 }

            CreationPill {
                objectName: "result-open-debut"
                Layout.fillWidth: true
                text: Lang.koEn("데뷔 포토 화면으로 →", "Go to Debut photo →")
                onClicked: page.model.openDebutPhoto()
            }
        }
    }
}
