import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.IdolStage
import Starvale.Ui

// Four numbered steps over four style cards, beside the multi-angle samples.
RowLayout {
    id: band

    required property IdolLowerBandModel model

    objectName: "idol-lower-band"
    spacing: 28

    component Heading: PcLine {
        color: Glam.lightGold
        font.pixelSize: 18
        font.weight: Font.ExtraBold
        font.letterSpacing: 1.2
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 14

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            Repeater {
                model: [
                    {key: "idol-step-coach", number: "①", text: Pc.tr("코치 조언", "Coach")},
                    {key: "idol-step-makeup", number: "②", text: Pc.tr("풀메", "Makeup")},
                    {key: "idol-step-stage", number: "③", text: Pc.tr("무대", "Stage")},
                    {key: "idol-step-film", number: "④", text: Pc.tr("5캠 영상", "5-cam film")}
                ]

                PcButton {
                    required property var modelData
                    required property int index

                    objectName: modelData.key
                    text: modelData.number + " " + modelData.text
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: [band.model.coach, band.model.makeup, band.model.stage, band.model.film][index]()
                }
            }
        }

        Heading { text: "4 STYLES" }

        Row {
            id: styles
            spacing: 14
            Layout.fillWidth: true

            component Style: PcSlot16x9 {
                width: (styles.width - 3 * styles.spacing) / 4
            }

            Style {
                objectName: "idol-style-film"
                mediaKey: "pc.idol.film"
                title: Pc.tr("내 뮤비 티저", "My MV teaser")
                image: "assets/pc_16x9/04_glimra/01.jpg"
                badge: "FILM"
                onClicked: band.model.film()
            }
            Style {
                objectName: "idol-style-makeup"
                mediaKey: "pc.idol.makeup"
                title: Pc.tr("메이크업", "Makeup")
                image: "assets/pc_16x9/04_glimra/02.jpg"
                badge: "MAKEUP"
                onClicked: band.model.makeup()
            }
            Style {
                objectName: "idol-style-public-studio"
                mediaKey: "pc.idol.studio"
                title: Pc.tr("오픈 스튜디오", "Open studio")
                image: "assets/pc_16x9/04_glimra/03.jpg"
                badge: "OPEN STUDIO"
                onClicked: band.model.openStudioView()
            }
            Style {
                objectName: "idol-style-cross-edit"
                mediaKey: "pc.idol.cross"
                title: Pc.tr("교차편집", "Cross edit")
                image: "assets/pc_16x9/04_glimra/04.jpg"
                badge: "CROSS-EDIT"
                onClicked: band.model.crossEdit()
            }
        }
    }

    ColumnLayout {
        Layout.preferredWidth: 470
        Layout.maximumWidth: 470
        Layout.alignment: Qt.AlignTop
        spacing: 14

        Heading { text: Pc.tr("04 매치컷 · 멀티앵글 편집", "04 MATCH CUT · MULTI-ANGLE EDITS"); Layout.fillWidth: true; elide: Text.ElideRight }
        ScreenHost { route: "multi-angle-edits"; Layout.fillWidth: true }
    }
}
