import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcWrap {
    id: view

    required property PcLookbookModel model

    objectName: "pc-lookbook-view"

    PcViewHead {
        Layout.bottomMargin: 14
        title: Pc.tr("LOOKBOOK · 룩북", "THE LOOKBOOK")

        PcButton {
            objectName: "lookbook-archive"
            text: Pc.tr("내 보관함 →", "My archive →")
            onClicked: view.model.openArchive()
        }
    }

    Row {
        spacing: 8

        PcButton {
            objectName: "lookbook-images"
            text: Pc.tr("이미지", "IMAGES")
            iconName: "photo_library"
            minimumWidth: 220
            minimumHeight: 46
            onClicked: view.model.go(PcView.ImageLibrary)
        }

        PcButton {
            objectName: "lookbook-videos"
            text: Pc.tr("동영상", "VIDEOS")
            iconName: "movie"
            minimumWidth: 220
            minimumHeight: 46
            onClicked: view.model.go(PcView.VideoLibrary)
        }
    }

    PcGrid {
        id: looks
        Layout.topMargin: 16
        visible: view.model.showsLooks
        columns: 4

        Repeater {
            model: view.model.showsLooks ? 16 : 0

            // The first two rows are made at once; those below them, which a window of the usual height
            // does not show, right after the first frame.
            AfterFirstFrame {
                id: look

                required property int index

                width: looks.cellWidth
                height: looks.cellHeight
                now: index < 2 * looks.columns

                PcLookSlot {
                    number: look.index + 1
                    subtitle: Pc.tr("눌러서 크게 보기 · 이 룩으로", "Tap to preview · use this look")
                    onClicked: view.model.previewLook(title, image)
                }
            }
        }
    }

    PcSectionHead {
        objectName: "lookbook-films"
        visible: view.model.showsFilms
        title: Pc.tr("FILMS · 동영상 룩", "FILMS")
        more: Pc.tr("동영상 룩 전체 보기 →", "All videos →")
        onMoreClicked: view.model.go(PcView.VideoLibrary)
    }

    PcGrid {
        id: films
        visible: view.model.showsFilms
        columns: 5
        ratio: 1.35

        Repeater {
            model: view.model.showsFilms ? 15 : 0

            AfterFirstFrame {
                id: cell

                required property int index

                width: films.cellWidth
                height: films.cellHeight

                PcSlot16x9 {
                id: film

                readonly property string nn: String(cell.index + 1).padStart(2, "0")

                mediaKey: "pc.lookbook.film." + (cell.index + 1)
                title: "FILM " + nn
                image: `assets/pc_16x9/10_lookbook_videos/film_${nn}.jpg`
                badge: "FILM"
                play: true
                onClicked: Pc.openVideo(film, `01_main_16x9/film_${nn}.mp4`, title)
                }
            }
        }
    }
}
