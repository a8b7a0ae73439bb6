import QtQuick
import Starvale.Ui

// Lifts its content, makes it glow and flashes a sheen across it under the pointer. It reserves no room and is
// as large as its first child asks. The kit's cards and buttons have it built in.
Item {
    default property alias content: holder.data
    // False shows the content alone. (`enabled` would disable the content as well.)
    property alias active: effect.active
    property alias radius: effect.radius
    property alias lift: effect.lift
    readonly property alias hovered: pointer.hovered

    implicitWidth: holder.implicitWidth
    implicitHeight: holder.implicitHeight
    scale: effect.liftScale

    HoverHandler { id: pointer }
    ContentHolder { id: holder; anchors.fill: parent }
    GlamHoverEffect { id: effect; hovered: pointer.hovered }
}
