import QtQuick
import Starvale.Ui

// Gives its one child the hover effect and sizes it. Buttons, Pressable and CorvelCard have it built in.
Item {
    id: root

    default property alias content: holder.data
    property alias kind: effect.kind
    // False shows the child alone. (`enabled` would disable the child as well.)
    property alias active: effect.active
    property alias reserveSpace: effect.reserveSpace
    property alias radius: effect.radius
    readonly property alias lift: effect.lift
    readonly property Item child: holder.children[0] ?? null

    implicitWidth: child ? effect.box(child.implicitWidth) : 0
    implicitHeight: child ? effect.box(child.implicitHeight) : 0
    onChildChanged: if (child) child.anchors.fill = holder
    Component.onCompleted: if (child) child.anchors.fill = holder

    HoverHandler { id: pointer }

    Item {
        x: effect.inset(root.width)
        y: effect.inset(root.height)
        width: root.width - 2 * x
        height: root.height - 2 * y
        scale: effect.liftScale

        Item {
            id: holder
            anchors.fill: parent
        }

        HoverEffect {
            id: effect
            anchors.fill: parent
            hovered: pointer.hovered
        }
    }
}
