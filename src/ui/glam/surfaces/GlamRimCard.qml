import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Starvale.Ui

// A plum card in a gradient rim, as large as its first child asks plus `padding`.
// With `pressable` it is a button named by `text` and wears the glam hover.
Item {
    id: card

    default property alias content: holder.data
    // Drawn inside the rim, under the content and regardless of the padding.
    property alias decoration: surface.data
    property real radius: 18
    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding
    property bool strong: false
    property bool glow: false
    property bool pressable: false
    property string text
    // The button's key, where it differs from the card's own.
    property string tapKey
    // Rounds off content that cannot round itself, such as a video, at the cost of a layer.
    property bool clipContent: false
    readonly property real rimWidth: strong ? 2 : 1.5
    // The same for both rims, so that content stands on whole pixels and does not move with `strong`.
    readonly property real contentInset: 2
    readonly property real contentRadius: Math.max(0, radius - contentInset)

    signal clicked

    implicitWidth: holder.implicitWidth + 2 * (horizontalPadding + contentInset)
    implicitHeight: holder.implicitHeight + 2 * (verticalPadding + contentInset)
    scale: hover.item?.liftScale ?? 1
    Layout.fillWidth: true

    Loader {
        anchors.fill: parent
        active: card.strong || card.glow

        sourceComponent: Item {
            Shadow { anchors.fill: parent; radius: card.radius; color: "#4DF2C25A"; blur: 22 }
            Shadow { anchors.fill: parent; radius: card.radius; color: "#40FF4FB8"; blur: 40 }
        }
    }

    GradientBox {
        anchors.fill: parent
        radius: card.radius
        colors: card.strong ? ["#FFF3C4", Glam.gold, "#FF7CC8", "#B48CFF", Glam.gold, "#FFF3C4"]
                            : [Glam.lightGold, "#B3FF7CC8", Glam.gold]
    }

    GradientBox {
        anchors.fill: parent
        inset: card.rimWidth
        radius: card.radius - inset
        colors: ["#3F195F", "#1C0A2E"]

        Item { id: surface; anchors.fill: parent; anchors.margins: card.contentInset }
    }

    Loader {
        anchors.fill: parent
        active: card.pressable

        sourceComponent: T.Button {
            id: button
            objectName: card.tapKey
            text: card.text
            onClicked: card.clicked()
            Accessible.name: text
            Keys.onPressed: event => ButtonKeys.clickOnEnter(button, event)

            background: Rectangle {
                radius: card.radius
                color: button.down ? "#1AFF4FB8" : pointer.hovered && button.enabled ? "#14FFE08A" : "transparent"
            }

            FocusRing { visible: button.visualFocus; radius: card.radius }
        }
    }

    RoundedClip {
        anchors.fill: parent
        anchors.margins: card.contentInset
        radius: card.clipContent ? card.contentRadius : 0

        ContentHolder {
            id: holder

            readonly property real contentRadius: x > 0 || y > 0 ? 0 : card.contentRadius

            x: card.horizontalPadding
            y: card.verticalPadding
            width: parent.width - 2 * x
            height: parent.height - 2 * y
        }
    }

    HandCursor { id: pointer; enabled: card.pressable }

    Loader {
        id: hover
        anchors.fill: parent
        active: card.pressable && card.enabled
        sourceComponent: GlamHoverEffect { radius: card.radius; hovered: pointer.hovered }
    }
}
