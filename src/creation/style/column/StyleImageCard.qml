import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// A catalogue image with its check mark. `row` has the "key", the "title" and the "image".
HoverButton {
    id: card

    required property var row
    property bool selected: false
    readonly property bool focused: visualFocus
    readonly property int pace: Motion.reduced ? 0 : 150

    objectName: "style-card-" + row.key
    text: row.title
    radius: 16
    padding: 0
    reserveSpace: false
    hoverKind: CorvelHoverKind.Card
    ScreenReader.selected: selected

    contentItem: Item {
        Shadow {
            anchors.fill: parent
            visible: opacity > 0
            opacity: card.focused ? 1 : 0
            radius: card.radius
            color: "#80A566FF"
            blur: 18

            Behavior on opacity { NumberAnimation { duration: card.pace } }
        }

        RoundedClip {
            anchors.fill: parent
            anchors.margins: 1
            // The picture rounds itself; a layer is needed only while it is zoomed.
            radius: picture.scale > 1 ? 13 : 0

            IdolStageImage {
                id: picture
                objectName: "style-image-zoom-" + card.row.key
                anchors.fill: parent
                reference: card.row.image
                label: card.row.title
                alignY: -0.75
                cacheWidth: 640
                radius: 15
                scale: card.focused ? 1.045 : 1

                Behavior on scale { NumberAnimation { duration: Motion.reduced ? 0 : 180; easing.type: Easing.OutCubic } }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: Qt.alpha(PcColors.lime, card.selected ? 0.08 : 0)
            border.color: card.selected ? PcColors.lime : card.focused ? "#C9B2FF" : Theme.colors.divider
            border.width: card.selected || card.focused ? 3 : 1

            Behavior on color { ColorAnimation { duration: card.pace } }
            Behavior on border.color { ColorAnimation { duration: card.pace } }
            Behavior on border.width { NumberAnimation { duration: card.pace } }
        }

        // The border and the glow ease in; the keyboard's place shows at once.
        FocusRing { visible: card.focused; radius: card.radius }

        Rectangle {
            anchors { top: parent.top; right: parent.right; margins: 8 }
            width: 26
            height: 26
            radius: 13
            color: "#66000000"

            Icon {
                anchors.centerIn: parent
                name: card.selected ? "check_circle" : "radio_button_unchecked"
                size: 26
                color: card.selected ? PcColors.lime : "white"
            }
        }
    }
}
