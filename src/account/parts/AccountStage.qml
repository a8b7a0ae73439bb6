import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// The frame of the login and enrollment pages: its children in one lit card, between posters where there is room.
Item {
    id: stage

    default property alias content: column.data
    property alias title: bar.title
    // A window as low as a laptop's: the card draws its padding and brand smaller, so it ends inside the window.
    readonly property bool compact: height - bar.height < 800

    // Scrolls to something that has just appeared, once it has its size.
    function reveal(item: Item) {
        revealing.item = item
        revealing.restart()
    }

    Theme.name: "glam:beauty"

    GlamBackdrop {
        anchors.fill: parent
        anchors.topMargin: bar.height

        // Decoration, with layers and shadows that would hold up the card's first frame. It fades in after it.
        AfterFirstFrame {
            anchors { left: parent.left; right: parent.horizontalCenter; rightMargin: card.width / 2 }
            height: parent.height

            PosterFan {
                NumberAnimation on opacity { running: !Motion.reduced; from: 0; to: 1; duration: 200 }

                front: "assets/images/glam-film-stage-red-mic.jpg"
                back: "assets/images/glam-film-silver-magazine.jpg"
            }
        }

        AfterFirstFrame {
            anchors { right: parent.right; left: parent.horizontalCenter; leftMargin: card.width / 2 }
            height: parent.height

            PosterFan {
                NumberAnimation on opacity { running: !Motion.reduced; from: 0; to: 1; duration: 200 }

                mirrored: true
                front: "assets/images/glam-film-corvel-pink-tweed.jpg"
                back: "assets/images/glam-film-spotlight-runway.jpg"
            }
        }

        ScrollColumn {
            id: scroll
            anchors.fill: parent
            maximumWidth: 520
            topPadding: Math.max(stage.compact ? 12 : 24, Math.floor((height - card.implicitHeight) / 2))
            bottomPadding: stage.compact ? 12 : 24

            GlamRimCard {
                id: card
                objectName: "account-stage-card"
                glow: true
                radius: 28
                horizontalPadding: 32
                verticalPadding: stage.compact ? 18 : 26

                ColumnLayout { id: column; width: parent.width; spacing: stage.compact ? 6 : 8 }
            }
        }
    }

    CorvelAppBar { id: bar; color: Glam.plum; ruleColor: Glam.rule; actions: LanguageAction {} }

    Timer {
        id: revealing

        property Item item

        interval: 60
        onTriggered: if (item) scroll.reveal(item)
    }
}
