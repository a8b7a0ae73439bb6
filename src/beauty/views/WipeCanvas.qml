import QtQuick
import Starvale.Beauty
import Starvale.Ui

// The source laid over the result up to the dividing line, which the pointer moves.
Item {
    id: canvas

    required property BeforeAfterState wipe
    property bool framed
    readonly property real lineX: wipe.fraction * width

    signal touched

    objectName: "beauty-compare-semantics"

    Accessible.role: Accessible.Slider
    Accessible.name: Lang.tr("원본과 결과 비교 손잡이")
    Accessible.description: wipe.valueText
    Accessible.onIncreaseAction: wipe.fraction += 0.1
    Accessible.onDecreaseAction: wipe.fraction -= 0.1

    Shadow { anchors.fill: parent; radius: 20; color: "#40FF7CC8"; blur: 36 }

    RoundedClip {
        anchors.fill: parent
        radius: 20

        ComparedPicture {
            objectName: "beauty-compare-after-image"
            anchors.fill: parent
            file: canvas.wipe.after
            framed: canvas.framed
        }

        Item {
            objectName: "beauty-compare-before-clip"
            width: canvas.lineX
            height: canvas.height
            clip: true

            ComparedPicture {
                objectName: "beauty-compare-before-image"
                width: canvas.width
                height: canvas.height
                file: canvas.wipe.before
                framed: canvas.framed
            }
        }

        Rectangle { x: canvas.lineX - 1; width: 2; height: canvas.height; color: "white" }
    }

    Rectangle { anchors.fill: parent; radius: 20; color: "transparent"; border.color: "#66FFE08A" }

    Item {
        objectName: "beauty-compare-handle"
        x: canvas.wipe.handleCentre(canvas.wipe.fraction, canvas.width) - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48

        Shadow { anchors.fill: parent; radius: 24; color: "#80000000"; blur: 12; offsetY: 2 }
        GradientBox { anchors.fill: parent; radius: 24; colors: ["#FFFFFF", Glam.lightGold] }
        Icon { anchors.centerIn: parent; name: "swap_horiz"; size: 28; color: "#29133C" }
    }

    MouseArea {
        // A press becomes a drag only once it has moved sideways.
        property real pressedX
        property bool dragging

        objectName: "beauty-compare-canvas"
        anchors.fill: parent
        cursorShape: Qt.SplitHCursor
        preventStealing: dragging

        onPressed: mouse => {
            pressedX = mouse.x
            canvas.touched()
        }
        onPositionChanged: mouse => {
            dragging = dragging || Math.abs(mouse.x - pressedX) > 2
            if (dragging)
                canvas.wipe.fraction = mouse.x / width
        }
        onReleased: mouse => {
            canvas.wipe.fraction = mouse.x / width
            dragging = false
        }
        onCanceled: dragging = false
    }
}
