import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// The film studio's front: its heading, the campaign's hero and the one way on.
Item {
    id: page

    required property FilmStudioLandingModel model

    objectName: "film-studio-landing"
    Theme.name: "glam"

    Rectangle { anchors.fill: parent; color: Glam.plum }

    FilmStudioImage {
        anchors.centerIn: parent
        width: parent.width * 0.92
        height: parent.height * 0.92
        entry: "film.intro"
        field: "image"
        fallback: "assets/images/film-studio-blueprint.png"
        fit: PictureFit.Contain
        opacity: 0.3
        Accessible.ignored: true
    }

    ScrollColumn {
        objectName: "film-studio-intro-scroll"
        anchors { fill: parent; topMargin: bar.height; bottomMargin: bottom.height }
        maximumWidth: 680
        spacing: 14

        AppText {
            Layout.fillWidth: true
            text: "FILM STUDIO"
            color: Glam.pink
            font.pixelSize: 14
            font.weight: Font.Bold
            font.letterSpacing: 2
            horizontalAlignment: Text.AlignHCenter
        }
        GlamGoldText {
            Layout.fillWidth: true
            text: page.model.heading
            size: 38
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        CorvelPageGuide {
            pageKey: "film-studio-welcome"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "예시 영상의 구도와 분위기를 살펴보세요. 아래 강조된 버튼을 누르면 촬영 스타일을 고르는 화면이 열려요."
            englishText: "Explore the sample framing and mood. Tap the highlighted button below to choose a shooting style."
        }
        FilmStudioImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(430, parent.width)
            Layout.preferredHeight: width * 16 / 9
            entry: "film.hero"
            field: "image"
            fallback: "assets/images/makeup-campaign-01.png"
            fit: PictureFit.Contain
            radius: 18
            label: "My makeup story preview"
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16
            visible: page.model.heroFilm

            FilmStudioImage {
                anchors.fill: parent
                entry: "film.hero"
                field: "thumbnail"
                fallback: "assets/images/makeup-campaign-01.png"
                radius: 18
            }
            CorvelIconButton {
                objectName: "film-intro-play-video"
                anchors.centerIn: parent
                iconName: "play_arrow"
                iconSize: 44
                tooltip: "Play makeup film"
                onClicked: page.model.playHeroFilm()
            }
        }
        AppText {
            Layout.fillWidth: true
            text: page.model.caption
            color: Glam.lightGold
            font.pixelSize: 18
            font.weight: Font.Bold
            font.letterSpacing: 1.5
            horizontalAlignment: Text.AlignHCenter
        }
    }

    GlamAppBar {
        id: bar
        CorvelHomeAction {}
    }
    FilmBrand { anchors.centerIn: bar }

    Rectangle {
        id: bottom
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 92
        color: "#E613071F"

        CorvelGuideTarget {
            anchors.centerIn: parent
            width: Math.min(680, parent.width - 48)

            CorvelButton {
                objectName: "film-studio-enter"
                role: CorvelActionRole.Navigation
                minimumHeight: 52
                font.pixelSize: 17
                font.weight: Font.Black
                text: page.model.button
                onClicked: page.model.enterStudio()
            }
        }
    }
}
