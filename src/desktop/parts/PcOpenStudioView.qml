import QtQuick
import Starvale.Desktop
import Starvale.Ui

ScrollArea {
    id: view

    required property PcOpenStudioModel model
    readonly property real u: canvas.u
    readonly property real gap: Math.round(18 * u)
    readonly property real cardWidth: (canvas.drawnWidth - 2 * gap) / 3
    readonly property string fiveCameras: Pc.tr("카메라 5대", "5 cameras")
    readonly property string shootFlow: Pc.tr("내 사진 → 카메라 1–5 · PTZ · 영상", "My photo → cameras 1–5 · PTZ · film")

    objectName: "pc-open-studio"
    contentHeight: canvas.height + 60

    component RowHeading: PcLine {
        height: Math.round(34 * Theme.zoom)
        color: Glam.lightGold
        font.pixelSize: Theme.sizes.text(18)
        font.weight: Font.ExtraBold
    }

    component Card: PcStudioCard {
        width: (parent.width - 2 * parent.spacing) / 3
        height: Math.round(397 * Theme.zoom)
    }

    ScaledCanvas {
        id: canvas
        x: Math.round((view.width - width) / 2)
        y: 20
        width: Math.min(1840, view.width - 80)
        height: Math.max(480, Math.min(984, view.height - 40))
        canvasHeight: 984

        PcLine { text: "GLIMRA"; color: Glam.pink; font.weight: Font.ExtraBold; font.letterSpacing: 4 * view.u }
        PcGoldTitle { id: headline; y: Math.round(26 * view.u); text: Pc.tr("오픈 스튜디오", "Open studio"); size: 48 }

        PcLine {
            x: headline.width + Math.round(24 * view.u)
            width: canvas.drawnWidth - x
            anchors.baseline: headline.baseline
            text: Pc.tr("공연장, 드라마 세트장, 분장 스튜디오. 어느 스튜디오든 카메라 5대.",
                        "Stages, drama sets and a makeup room. Five cameras in every studio.")
            color: Glam.muted
            font.pixelSize: Theme.sizes.text(17)
        }

        RowHeading { y: Math.round(104 * view.u); text: Pc.tr("공연장", "Stages") }

        Row {
            x: canvas.drawnWidth - width
            y: Math.round(102 * view.u)
            spacing: Math.round(8 * view.u)

            Repeater {
                model: [Pc.tr("메가 콘서트 무대", "Mega concert stage"), Pc.tr("음악방송 공개홀 B", "Music show hall B")]

                PcTag {
                    required property string modelData

                    text: modelData + " · " + Pc.tr("세트 준비 중", "Set in progress")
                    textColor: PcColors.caption
                    border.color: PcColors.hairline
                    font.pixelSize: Theme.sizes.text(13)
                }
            }
        }

        Row {
            y: Math.round(138 * view.u)
            width: canvas.drawnWidth
            spacing: view.gap

            Card {
                objectName: "pc-studio-theater"
                title: Pc.tr("공개 스튜디오", "Open studio")
                subtitle: Pc.tr("내 직캠 · 카메라 1–5", "My fancam · cameras 1–5")
                badge: view.fiveCameras
                image: view.model.theaterImage
                onClicked: view.model.openTheater()
            }

            Card {
                objectName: "pc-studio-gold-stage"
                editKey: "pc.studio.ptz"
                title: Pc.tr("골드 스테이지", "Gold stage")
                subtitle: Pc.tr("PTZ 컷 · 팬 · 틸트 · 줌 · 8초 녹화", "PTZ cut · pan · tilt · zoom · 8 s recording")
                badge: Pc.tr("PTZ", "PTZ")
                image: Pc.media(editKey, "thumbnail", "assets/images/glam-ptz-group.jpg")
                onClicked: view.model.openGoldStage()
            }

            Card {
                objectName: "pc-studio-hall-a"
                title: Pc.tr("음악방송 공개홀 A", "Music show hall A")
                subtitle: view.shootFlow
                badge: view.fiveCameras
                image: view.model.hallImage
                onClicked: view.model.openHall()
            }
        }

        // The second row comes a frame after the first.
        AfterFirstFrame {
            y: Math.round(553 * view.u)
            width: canvas.drawnWidth

            Item {
                RowHeading { text: Pc.tr("드라마 세트장", "Drama sets") }
                RowHeading { x: 2 * (view.cardWidth + view.gap); text: Pc.tr("분장 스튜디오", "Makeup studio") }

                Row {
                    y: Math.round(34 * view.u)
                    width: canvas.drawnWidth
                    spacing: view.gap

                    Card {
                        objectName: "pc-studio-sofa"
                        title: Pc.tr("드라마 스튜디오 · 소파 대화", "Drama studio · sofa talk")
                        subtitle: view.shootFlow
                        badge: view.fiveCameras
                        image: view.model.sofaImage
                        onClicked: view.model.openSofa()
                    }

                    Card {
                        objectName: "pc-studio-drama"
                        editKey: "pc.studio.drama"
                        title: Pc.tr("드라마 세트장", "Drama sets")
                        subtitle: Pc.tr("K-드라마 · 레트로 코리아 · 애니", "K-drama · Retro Korea · Anime")
                        badge: Pc.tr("세트 9개", "9 sets")
                        image: Pc.media(editKey, "thumbnail", "assets/pc_16x9/06_drama/03.jpg")
                        onClicked: view.model.go(PcView.Drama)
                    }

                    Card {
                        objectName: "pc-studio-makeup"
                        editKey: "pc.studio.makeup"
                        title: Pc.tr("분장 스튜디오", "Makeup studio")
                        subtitle: Pc.tr("메이크업 비포·애프터 · 6단계 GRWM", "Makeup before & after · 6-step GRWM")
                        badge: Pc.tr("GRWM", "GRWM")
                        image: Pc.media(editKey, "thumbnail", "assets/pc_16x9/05_studio/05.jpg")
                        onClicked: view.model.openMakeup()
                    }
                }
            }
        }
    }
}
