import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The rotating stage picture with the slogan. It slides to `index`, and asks for another page on a swipe or a dot.
Rectangle {
    id: hero

    property var pages: []
    property int index: 0
    readonly property real u: Theme.zoom
    // While it slides, the pages' corners cross the stage; at rest each rounds itself to `radius`.
    readonly property bool moving: slide.running || swipe.drag.active

    signal pageChosen(int page)
    signal opened

    // The member's own turn is quicker than the rotation.
    function choose(page: int) {
        hero.pageChosen(page);
        slideTo(300, Easing.OutCubic);
    }

    function slideTo(duration: int, curve: int) {
        slide.stop();
        slide.duration = Motion.reduced || !visible ? 0 : duration;
        slide.easing.type = curve;
        slide.to = -index * width;
        slide.start();
    }

    color: "black"
    onIndexChanged: if (!swipe.drag.active) slideTo(500, Easing.InOutCubic)
    Component.onCompleted: {
        slide.stop();
        strip.x = -index * width;
    }
    // The window's size is the canvas's: the shown page stays in place.
    onWidthChanged: {
        slide.stop();
        strip.x = -index * width;
    }

    NumberAnimation {
        id: slide
        target: strip
        property: "x"
    }

    Timer {
        id: warmUp
        interval: 1000
        onTriggered: strip.warm = true
    }

    MouseArea {
        id: swipe

        property real pressedAt

        objectName: "home-hero"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        drag.target: strip
        drag.axis: Drag.XAxis
        drag.minimumX: hero.width - strip.width
        drag.maximumX: 0
        onPressed: pressedAt = mouseX
        onClicked: hero.opened()
        onReleased: if (drag.active) hero.choose(hero.index + (Math.abs(mouseX - pressedAt) < 80 * hero.u ? 0 : Math.sign(pressedAt - mouseX)))
        onCanceled: hero.choose(hero.index)
    }

    Item {
        id: strip

        // The next page waits for the first picture and its neighbours, so that it does not hold them up.
        property bool warm: false

        width: hero.pages.length * hero.width

        Repeater {
            model: hero.pages.length

            PcImage {
                required property int index
                // Only these keep a texture; the loader has the others ready.
                readonly property bool wanted: index === hero.index || Math.abs(x + strip.x) < width
                                               || strip.warm && index === (hero.index + 1) % hero.pages.length

                objectName: "home-hero-" + index
                // No clip keeps the strip on the stage: at rest only the shown page is drawn, and while the
                // pages slide the stage's layer bounds them. (A clip inside that layer would be left behind
                // in the graphics renderer each time the layer goes.)
                visible: index === hero.index || hero.moving
                x: index * width
                width: hero.width
                height: hero.height
                reference: wanted ? hero.pages[index].image : ""
                radius: hero.radius
                editKey: index === hero.index ? hero.pages[index].editKey : ""
                onReadyChanged: if (ready && !strip.warm) warmUp.start()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 0.55 * hero.height
        // Its top is clear, so only the lower corners show.
        radius: hero.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Glam.plum, 0) }
            GradientStop { position: 0.5; color: Qt.alpha(Glam.plum, 0.58) }
            GradientStop { position: 1; color: Glam.plum }
        }
    }

    Column {
        x: Math.round(44 * hero.u)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.round(62 * hero.u)
        width: hero.width - 2 * x
        spacing: Math.round(4 * hero.u)

        PcLine {
            width: Math.min(implicitWidth, parent.width)
            text: Pc.tr("여기서 대박 날 수도.", "You could hit it big here.")
            style: Text.Raised
            styleColor: "#80000000"
            font.pixelSize: Theme.sizes.text(24)
            font.weight: Font.ExtraBold
        }

        PcGoldTitle {
            width: Math.min(implicitWidth, parent.width)
            text: Pc.tr("당신이 주인공이 될 수도.", "You could be the star.")
            size: 52
        }
    }

    Row {
        x: Math.round(44 * hero.u) - 3
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.round(30 * hero.u) - 10

        Repeater {
            model: hero.pages.length

            PcTap {
                id: dot

                required property int index
                readonly property bool current: index === hero.index

                objectName: "home-hero-dot-" + index
                text: `${index + 1} / ${hero.pages.length}`
                width: (current ? 24 : 8) + 6
                height: 28
                radius: 8
                hoverEffect: false
                onClicked: hero.choose(index)

                Behavior on width {
                    enabled: !Motion.reduced && hero.visible
                    NumberAnimation { duration: 220 }
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: dot.width - 6
                    height: 8
                    radius: 4
                    color: dot.current ? Glam.gold : Qt.alpha("white", dot.hovered ? 0.85 : 0.45)
                }
            }
        }
    }

    PcButton {
        objectName: "home-hero-idol"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Math.round(28 * hero.u)
        anchors.bottomMargin: Math.round(22 * hero.u)
        text: "Glimra  →"
        minimumHeight: Math.round(42 * hero.u)
        horizontalPadding: Math.round(24 * hero.u)
        radius: minimumHeight / 2
        color: Qt.alpha(Glam.plum, 0.7)
        borderColor: Glam.gold
        font.pixelSize: Theme.sizes.text(16)
        onClicked: hero.opened()
    }
}
