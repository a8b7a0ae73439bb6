import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcWrap {
    id: view

    required property PcStudioModel model

    objectName: "pc-studio-view"

    RowLayout {
        spacing: 10

        ColumnLayout {
            spacing: 6

            PcLine {
                text: Pc.tr("데뷔 포토", "DEBUT PHOTO")
                color: Glam.pink
                font.weight: Font.Black
                font.letterSpacing: 2
            }

            PcGoldTitle {
                Layout.fillWidth: true
                text: Pc.tr("당신이 주인공이 될 수도.", "You could be the star.")
            }

            AppText {
                Layout.fillWidth: true
                text: Pc.tr("사진선택에서 이미지를 고르고 내 사진을 넣으면 첫 사진이 나와요. 만든 사진은 보관함에 24시간 보관돼요.",
                            "Pick images in Photo Select, add your photo and get your first shot. Shots are kept in the vault for 24 hours.")
                color: Glam.muted
            }
        }

        PcButton {
            objectName: "debut-open-select"
            Layout.alignment: Qt.AlignBottom
            text: Pc.tr("사진선택 · 새로 만들기", "Photo select · make new")
            iconName: "add_photo_alternate"
            fill: Glam.gold
            onClicked: view.model.route("image_select")
        }

        PcButton {
            objectName: "debut-open-vault"
            Layout.alignment: Qt.AlignBottom
            text: Pc.tr("만든 사진 보관함 →", "My shots vault →")
            iconName: "inventory_2"
            onClicked: view.model.openVault()
        }

        PcButton {
            objectName: "debut-open-films"
            Layout.alignment: Qt.AlignBottom
            text: Pc.tr("내 영상 · 저장·내보내기 →", "My films · save & export →")
            iconName: "video_library"
            onClicked: view.model.go(PcView.MyWorks)
        }
    }

    PcGrid {
        id: cards
        Layout.topMargin: 18
        columns: 3
        spacing: 18

        PcStudioCard {
            objectName: "debut-card-film"
            width: cards.cellWidth
            title: Pc.tr("내 사진으로 영상", "Film from my photo")
            subtitle: Pc.tr("사진·룩북 → 이미지 → 영상, 바로 가요", "Photo or look → image → video, straight through")
            image: "assets/pc_16x9/10_lookbook_videos/film_01.jpg"
            badge: "FILM"
            onClicked: view.model.go(PcView.PhotoToFilm)
        }

        PcStudioCard {
            objectName: "debut-card-idol"
            width: cards.cellWidth
            title: "GLIMRA"
            subtitle: Pc.tr("코치 · 풀메 · 무대 · 5캠 · 심화 과정", "Coach · makeup · stage · 5 cams · advanced")
            image: "assets/pc_16x9/04_glimra/01.jpg"
            badge: Pc.tr("심화", "Advanced")
            onClicked: view.model.go(PcView.Idol)
        }

        PcStudioCard {
            objectName: "debut-card-drama"
            width: cards.cellWidth
            title: Pc.tr("드라마 스튜디오", "Drama studio")
            subtitle: Pc.tr("K-드라마 · 레트로 코리아 · 애니 세트 → 카메라 1–5 → PTZ → 영상",
                            "K-drama · retro Korea · anime sets → cameras 1–5 → PTZ → film")
            editKey: "pc.studio.drama"
            image: Pc.media(editKey, "thumbnail", "assets/pc_16x9/06_drama/03.jpg")
            badge: "NEW"
            onClicked: view.model.go(PcView.Drama)
        }
    }

    // The looks, samples and tools under the cards come a frame after them.
    AfterFirstFrame {
        Layout.fillWidth: true

        ColumnLayout {
            spacing: 0

            PcSectionHead {
                objectName: "debut-looks"
                title: Pc.tr("LOOKBOOK · 이 룩으로 찍기", "LOOKBOOK · SHOOT THIS LOOK")
                more: Pc.tr("전체 →", "All →")
                onMoreClicked: view.model.go(PcView.Lookbook)
            }

            PcGrid {
                id: looks
                columns: 6
                ratio: 1.3

                Repeater {
                    model: 6

                    PcLookSlot {
                        required property int index

                        width: looks.cellWidth
                        height: looks.cellHeight
                        number: index + 1
                        onClicked: view.model.go(PcView.Lookbook)
                    }
                }
            }

            PcSectionHead {
                objectName: "debut-templates"
                title: Pc.tr("TEMPLATES · 샘플 (데모)", "TEMPLATES · SAMPLES (DEMO)")
                more: Pc.tr("샘플 열기 →", "Open samples →")
                onMoreClicked: view.model.openTemplates()
            }

            PcGrid {
                id: templates

                readonly property var entries: view.model.templates
                // The cards keep one height: that of a card whose title takes two lines, if one does.
                readonly property real cardHeight: Math.max(0, ...Array.from({length: templateCards.count},
                                                                             (_, i) => templateCards.itemAt(i)?.neededHeight ?? 0))

                columns: 6
                spacing: 12

                Repeater {
                    id: templateCards
                    model: templates.entries.length

                    PcTextGate {
                        required property int index

                        objectName: "debut-template-" + index
                        width: templates.cellWidth
                        height: templates.cardHeight
                        title: templates.entries[index].title
                        subtitle: templates.entries[index].subtitle
                        onClicked: view.model.openTemplates()
                    }
                }
            }

            PcSectionHead {
                title: Pc.tr("도구 · 몽타주 · 촬영 계획 · 장면 대본", "Tools · montage · shooting plan · scenes")
            }

            Flow {
                Layout.fillWidth: true
                spacing: 12

                component Tool: PcTextGate {
                    required property string actionName

                    objectName: "debut-tool-" + actionName
                }

                Tool {
                    actionName: "photo_film"
                    title: Pc.tr("PHOTO TO FILM · 직접 설정", "PHOTO TO FILM · manual")
                    subtitle: Pc.tr("사진 선택 · 움직임과 카메라 설정 · AI 영상 생성", "Pick a photo · motion and camera · AI film")
                    iconName: "auto_awesome"
                    onClicked: view.model.route(actionName)
                }

                Tool {
                    actionName: "montage"
                    title: "PHOTO MONTAGE"
                    subtitle: Pc.tr("사진에 텍스트와 화면 효과를 더해 클립 만들기", "Add text and effects to photos")
                    iconName: "photo_library"
                    onClicked: view.model.route(actionName)
                }

                Tool {
                    actionName: "shoot"
                    title: "SHOOTING PLAN"
                    subtitle: Pc.tr("스튜디오 · 로케이션 · 협업 / 카메라 · 렌즈 · 조명", "Studio · location / camera · lens · light")
                    iconName: "photo_camera"
                    onClicked: view.model.route(actionName)
                }

                Repeater {
                    model: view.model.scenes

                    Tool {
                        required property int index
                        required property string modelData

                        actionName: "scene_" + index
                        title: modelData
                        subtitle: Pc.tr("장면 대본 · 스토리보드", "Scene script · storyboard")
                        iconName: "theater_comedy"
                        onClicked: view.model.route(actionName)
                    }
                }
            }
        }
    }
}
