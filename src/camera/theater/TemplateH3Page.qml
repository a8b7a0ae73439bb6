import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

// The theater: showcases of scenes, coming templates and lookbook films, then the member's own film in three
// steps, its progress and result, and the films made before.
GlamPage {
    id: page

    required property TemplateH3Model model

    objectName: "template-h3"
    title: "THEATER"
    spacing: 12

    GlamHoloPanel {
        Layout.fillWidth: true
        seed: 23

        ColumnLayout {
            width: parent.width
            spacing: 10

            TheaterLights { Layout.fillWidth: true }
            GlamGoldText {
                Layout.fillWidth: true
                text: "STARVALE THEATER"
                size: 34
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                maxLines: 1
            }
            AppText {
                Layout.fillWidth: true
                text: Lang.koEn("오늘의 상영작 · 전부 주연은 나", "Now showing · I star in every one")
                color: Glam.muted
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            TheaterLights { Layout.fillWidth: true; phase: 1 }
        }
    }

    GlamSectionTitle {
        visible: page.model.coaching
        title: Lang.koEn("SHORT DRAMA · 연기 코치", "SHORT DRAMA · ACTING COACH")
        actionLabel: Lang.koEn("연기 코치 →", "Acting coach →")
        actionKey: "theater-drama-all"
        onAction: page.model.chooseField()
    }
    TheaterPosterRow {
        visible: page.model.coaching
        kind: "drama"
        images: ["assets/images/glam-drama-01.jpg", "assets/images/glam-drama-02.jpg",
                 "assets/images/glam-drama-03.jpg"]
        onChosen: page.model.chooseField()
    }
    GlamSectionTitle {
        visible: page.model.coaching
        title: Lang.koEn("B급 극장 · 웃기면 이긴다", "B-MOVIE THEATER · FUNNY WINS")
        actionLabel: Lang.koEn("연기 코치 →", "Acting coach →")
        actionKey: "theater-bdrama-all"
        onAction: page.model.chooseField()
    }
    TheaterPosterRow {
        visible: page.model.coaching
        kind: "bdrama"
        images: ["assets/images/glam-bdrama-01.jpg", "assets/images/glam-bdrama-02.jpg",
                 "assets/images/glam-bdrama-03.jpg"]
        firstTag: Lang.koEn("B급 주의", "B-GRADE")
        onChosen: page.model.chooseField()
    }
    AppText {
        Layout.fillWidth: true
        visible: page.model.coaching
        text: Lang.koEn("포스터는 예시입니다 · 누르면 연기 코치와 장면 연습을 시작해요",
                        "Posters are examples · tap to practise the scene with an acting coach")
        color: Glam.muted
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }

    GlamSectionTitle {
        title: Lang.koEn("COMING SOON · 새 템플릿 3종", "COMING SOON · 3 NEW TEMPLATES")
        actionLabel: Lang.koEn("미리보기", "Preview")
    }
    TheaterSoonRow {
        cards: page.model.comingSoon
        onChosen: id => page.model.openSample(id)
    }

    GlamSectionTitle {
        title: Lang.koEn("TEMPLATE LOOKS · 영상 룩 15편", "TEMPLATE LOOKS · 15 FILMS")
        actionLabel: Lang.koEn("미리보기", "Preview")
    }
    // Three 9:16 tiles to the strip's width: kept narrow enough that a tile fits the window.
    AfterFirstFrame {
        Layout.fillWidth: true
        Layout.maximumWidth: 760
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: item ? item.implicitHeight : 440

        ScreenHost { route: "lookbook-film-strip" }
    }

    GlamCharacterTip { tipKey: "theater-engine" }

    GlamSectionTitle {
        title: Lang.koEn("MY FILM · 템플릿 3종으로 바로 만들기", "MY FILM · MAKE IT WITH 3 TEMPLATES")
    }
    GlamCharacterTip { tipKey: "theater-myfilm" }

    // Far below the fold, so it comes right after the first frame.
    AfterFirstFrame {
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0

        TheaterFilmForm { model: page.model }
    }
}
