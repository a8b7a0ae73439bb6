import QtQuick
import QtQuick.Layouts
import Starvale.IdolStage
import Starvale.Ui

// The two hero looks as a pair of stacked, tilted cards; it never moves by itself.
Item {
    id: carousel

    required property IdolHeroCarouselModel model
    readonly property bool shown: model.heroes.length === 2

    implicitWidth: 320
    implicitHeight: shown ? Math.min(500, Math.max(310, width * 1.02)) + controls.implicitHeight + 12 : 0

    function move(step) {
        const target = carousel.model.target(step)
        pages.highlightMoveDuration = Motion.reduced ? 0 : 300
        pages.currentIndex = target
    }

    Pager {
        id: pages
        objectName: "stage-hero-slider"
        Accessible.name: Lang.koEn("대표 룩", "Hero looks")
        visible: carousel.shown
        width: parent.width
        height: Math.min(500, Math.max(310, width * 1.02))
        model: carousel.shown ? 2 : 0
        clip: true
        onCurrentIndexChanged: carousel.model.page = currentIndex
        delegate: Item {
            id: heroPage
            required property int index
            width: pages.width
            height: pages.height
            // The tilted cards keep inside the page.
            readonly property real margin: 18
            Accessible.role: Accessible.PageTab
            Accessible.name: carousel.model.heroes[index]?.title ?? ""

            HeroCard {
                hero: carousel.model.heroes[1 - heroPage.index]
                heroIndex: 1 - heroPage.index
                front: false
                inset: Math.min(60, Math.max(28, heroPage.width * 0.1))
                enabled: heroPage.ListView.isCurrentItem
                x: heroPage.width - width - 6 - heroPage.margin
                y: heroPage.margin + (heroPage.height - 2 * heroPage.margin) * 0.2
                width: (heroPage.width - 2 * heroPage.margin) * 0.4
                height: (heroPage.height - 2 * heroPage.margin) * 0.71
                onOpened: carousel.model.openHero(1 - heroPage.index)
            }
            HeroCard {
                hero: carousel.model.heroes[heroPage.index]
                heroIndex: heroPage.index
                front: true
                inset: 5
                enabled: heroPage.ListView.isCurrentItem
                x: 5 + heroPage.margin
                y: heroPage.margin + (heroPage.height - 2 * heroPage.margin) * 0.025
                width: (heroPage.width - 2 * heroPage.margin) * 0.6
                height: (heroPage.height - 2 * heroPage.margin) * 0.94
                onOpened: carousel.model.openHero(heroPage.index)
            }
        }

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            rotation: 9
            radius: 10
            color: Glam.lightGold
            implicitWidth: sticker.implicitWidth + 24
            implicitHeight: sticker.implicitHeight + 14
            enabled: false
            z: 3
            AppText {
                id: sticker
                anchors.centerIn: parent
                text: "SAME YOU.\nNEW STAGE."
                color: Glam.goldInk
                font.weight: Font.Black
                font.letterSpacing: 1.2
            }
        }
    }

    RowLayout {
        id: controls
        visible: carousel.shown
        anchors.top: pages.bottom
        anchors.topMargin: 12
        width: parent.width
        spacing: 10

        AppText { Layout.fillWidth: true; text: "YOUR NEXT CHAPTER STARTS HERE"; color: Theme.colors.mutedText; font.letterSpacing: 1.6; font.pixelSize: Theme.sizes.labelMedium; elide: Text.ElideRight }
        CorvelIconButton {
            objectName: "stage-hero-previous"
            iconName: "arrow_back"
            tooltip: Lang.koEn("이전 히어로 이미지", "Previous hero image")
            onClicked: carousel.move(-1)
        }
        AppText {
            objectName: "stage-hero-position"
            text: (carousel.model.page + 1) + " / 2"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        CorvelIconButton {
            objectName: "stage-hero-next"
            iconName: "arrow_forward"
            tooltip: Lang.koEn("다음 히어로 이미지", "Next hero image")
            onClicked: carousel.move(1)
        }
    }
}
