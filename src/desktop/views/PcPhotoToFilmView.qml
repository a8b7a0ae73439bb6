import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcWrap {
    id: view

    required property PcPhotoToFilmModel model
    readonly property var templates: model.templates
    readonly property var chosen: templates[model.filmTemplate]

    function begin() {
        view.model.route("photo_film");
    }

    objectName: "pc-photo-to-film-view"

    component Step: PcLine {
        width: parent.width
        color: Glam.gold
        font.pixelSize: 15
        font.weight: Font.Black
    }

    PcViewHead {
        title: "PHOTO TO FILM · " + Pc.tr("내 사진으로 영상 만들기", "CREATE FILM FROM PHOTO")

        PcButton {
            objectName: "film-upload"
            text: Pc.tr("✦ 내 사진 올리고 영상 만들기", "✦ Upload Photo & Create Film")
            iconName: "auto_awesome"
            fill: PcColors.lime
            onClicked: view.begin()
        }
    }

    Row {
        spacing: 22

        PcSlot16x9 {
            id: preview
            width: Math.round((view.columnWidth - 22) * 12 / 20)
            mediaKey: "pc.film.preview." + view.model.filmTemplate
            title: view.chosen.title
            subtitle: view.chosen.description
            image: view.chosen.image
            video: view.chosen.video
            badge: view.model.cameras[view.model.filmCam - 1] + " · " + title
            play: true
            // The template is offered below as well: a reader hears that this is its preview.
            ScreenReader.context: Lang.koEn("미리보기", "Preview")
            onClicked: view.begin()
        }

        Rectangle {
            width: view.columnWidth - 22 - preview.width
            height: Math.max(preview.height, panel.height + 40 + 22 + create.height)
            radius: 14
            color: PcColors.card
            border.color: Glam.rule

            // The choices come a frame after the preview.
            AfterFirstFrame {
                id: panel
                x: 20
                y: 20
                width: parent.width - 40

                Column {
                    spacing: 14

                    Step { text: Pc.tr("1. 카메라 앵글 선택", "1. SELECT CAMERA ANGLE") }

                    Flow {
                        width: parent.width
                        spacing: 8

                        Repeater {
                            model: view.model.cameras

                            CorvelChip {
                                required property int index
                                required property string modelData

                                objectName: "film-cam-" + (index + 1)
                                text: modelData
                                reserveSpace: false
                                selected: view.model.filmCam === index + 1
                                onClicked: view.model.chooseCam(index + 1)
                            }
                        }
                    }

                    Step {
                        topPadding: 14
                        text: Pc.tr("2. 샘플 스타일 선택", "2. SELECT TEMPLATE STYLE")
                    }

                    PcGrid {
                        id: styles
                        width: parent.width
                        columns: 3
                        spacing: 10

                        Repeater {
                            model: 3

                            PcTap {
                                id: tile

                                required property int index

                                objectName: "film-template-" + index
                                text: view.templates[index].title
                                checked: view.model.filmTemplate === index
                                width: styles.cellWidth
                                height: width + 32
                                radius: 10
                                color: PcColors.well
                                borderColor: checked ? Glam.pink : "#33FFFFFF"
                                borderWidth: checked ? 2 : 1
                                onClicked: view.model.chooseTemplate(index)

                                ContentImage {
                                    width: tile.width
                                    height: width
                                    reference: view.templates[tile.index].image
                                    alignY: -0.62
                                    radius: 10
                                    bottomRadius: 0
                                }

                                PcLine {
                                    y: tile.width + 8
                                    width: tile.width
                                    text: tile.text
                                    horizontalAlignment: Text.AlignHCenter
                                    font.pixelSize: 11
                                    font.weight: Font.ExtraBold
                                }
                            }
                        }
                    }
                }
            }

            GlamJellyButton {
                id: create
                objectName: "film-create"
                x: 20
                y: parent.height - height - 20
                width: panel.width
                label: Pc.tr("✦ 내 사진으로 영상 만들기", "✦ Create Film With My Photo")
                onClicked: view.begin()
            }
        }
    }
}
