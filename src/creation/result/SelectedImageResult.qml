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
            width: 1180
            height: parent.height
            radius: 24
            strong: true
            padding: 16
            decoration: GlamDust { anchors.fill: parent; seed: 5 }

            ScreenHost { objectName: "result-picture"; anchors.fill: parent; screen: page.model.picture }
        }

        ColumnLayout {
            x: 1220
            // Clear of the guides' tab, which hangs at the window's edge.
            width: parent.width - x - 40
            height: parent.height
            spacing: 0

            CreationHeadline {
                Layout.fillWidth: true
                Layout.topMargin: 6
                label: Lang.koEn("사진선택 → 이미지 만들기", "Photo select → create image")
                text: Lang.koEn("데뷔 포토", "Debut photo")
            }

            AppText {
                Layout.fillWidth: true
                Layout.topMargin: 14
                text: Lang.koEn("처음으로 만든 내 사진이에요. 만든 사진은 보관함에 24시간 보관돼요.",
                                "Your very first shot. It is kept in your vault for 24 hours.")
                color: Glam.lilac
                font.pixelSize: 19
            }

            SelectedResultActions { model: page.model; Layout.fillWidth: true; Layout.topMargin: 32 }

            GlamDust { Layout.fillWidth: true; Layout.fillHeight: true; Layout.margins: 16; seed: 23 }

            CreationPill {
                objectName: "result-open-debut"
                Layout.fillWidth: true
                text: Lang.koEn("데뷔 포토 화면으로 →", "Go to Debut photo →")
                onClicked: page.model.openDebutPhoto()
            }
        }
    }
}
