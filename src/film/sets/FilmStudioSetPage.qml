import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// "ON SET": the shots of the makeup set, the set with its guide, the sample, the campaign, and CREATE FILM.
Item {
    id: page

    required property FilmStudioSetModel model

    objectName: "film-studio-set"
    Theme.name: "glam"

    Rectangle { anchors.fill: parent; color: Glam.plum }

    ScrollColumn {
        objectName: "film-studio-set-scroll"
        anchors { fill: parent; topMargin: bar.height; bottomMargin: bottom.height }
        maximumWidth: 760
        spacing: 16

        GlamGoldText {
            Layout.fillWidth: true
            text: "MAKEUP · CAMERA · YOU"
            size: 32
            horizontalAlignment: Text.AlignHCenter
        }
        CorvelPageGuide {
            visible: page.model.validField
            pageKey: "film-set-angle"
            speaker: CorvelGuideSpeaker.Vevu
            koreanText: "사진을 좌우로 넘기거나 아래 번호를 눌러 구도를 고르세요. CREATE FILM을 누르면 내 사진을 넣는 화면이 열려요."
            englishText: "Swipe the photos or tap a shot number to choose the framing. CREATE FILM opens the screen for adding your photo."
        }
        CorvelPageGuide {
            visible: !page.model.validField
            pageKey: "film-set-no-field"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "촬영 분야가 정해지지 않아 이 화면에서는 예시를 볼 수 있어요. 아래 번호로 구도를 고르거나 PLAY SAMPLE로 영상을 재생하세요."
            englishText: "No field was selected for this visit. Explore a shot by number or tap PLAY SAMPLE to watch the example film."
        }

        FilmShotCarousel {
            id: carousel
            Layout.alignment: Qt.AlignHCenter
            // On a desktop window the counter and the numbers stay in view beneath it.
            Layout.preferredWidth: Math.min(430, parent.width, Math.max(420, page.height - 540) * 9 / 16)
            Layout.preferredHeight: width * 16 / 9
            shots: page.model.shots
            onShown: index => page.model.showShot(index)
        }

        AppText {
            Layout.fillWidth: true
            text: "STUDIO PREVIEW · " + page.model.shots[page.model.selected].number + " / 15"
            color: Glam.muted
            font.pixelSize: 14
            font.letterSpacing: 1.5
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            objectName: "film-studio-shot-name"
            Layout.fillWidth: true
            text: page.model.selectedName
            color: Glam.lightGold
            font.pixelSize: 22
            font.weight: Font.Black
            horizontalAlignment: Text.AlignHCenter
        }

        FilmShotNumbers {
            Layout.fillWidth: true
            shots: page.model.shots
            selected: page.model.selected
            onPicked: index => carousel.slideTo(index)
        }

        FilmGuideReveal {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.preferredWidth: Math.min(430, parent.width)
            Layout.maximumWidth: 430
            Layout.topMargin: 18
        }

        GlamSectionTitle {
            Layout.fillWidth: true
            Layout.topMargin: 18
            title: page.model.sampleTitle
        }
        FilmStudioImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(280, parent.width)
            Layout.preferredHeight: width * 16 / 9
            entry: "film.transition"
            field: "thumbnail"
            fallback: "assets/images/makeup-campaign-10.png"
            fit: PictureFit.Contain
            radius: 16
            label: "Guide transition sample cover"
        }
        CorvelButton {
            objectName: "film-studio-video-preview"
            Layout.alignment: Qt.AlignHCenter
            role: CorvelActionRole.Navigation
            variant: ButtonVariant.Outlined
            iconName: "play_circle"
            text: "PLAY SAMPLE"
            onClicked: page.model.previewVideo()
        }

        FilmCampaignGallery {
            Layout.fillWidth: true
            Layout.topMargin: 18
            cards: page.model.campaign
        }
    }

    GlamAppBar {
        id: bar
        title: "ON SET"
    }

    Rectangle {
        id: bottom
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 92
        color: "#E613071F"

        CorvelGuideTarget {
            anchors.centerIn: parent
            width: Math.min(760, parent.width - 48)
            active: page.model.canCreate

            CorvelButton {
                objectName: "film-studio-create"
                role: CorvelActionRole.Navigation
                minimumHeight: 52
                font.pixelSize: 17
                font.weight: Font.Black
                font.letterSpacing: 2
                text: page.model.opening ? "OPENING…" : "CREATE FILM"
                enabled: page.model.canCreate
                onClicked: page.model.createFilm()
            }
        }
    }
}
