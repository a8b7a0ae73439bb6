import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// What all pressable things share: the hover effect with its reserved room, keyboard, cursor and tooltip.
// It draws nothing. Set `padding`, `horizontalPadding` or `verticalPadding`, not a single side's.
T.Button {
    id: control

    property real radius: 14
    property real minimumWidth: 0
    property real minimumHeight: 0
    property string tooltip
    property bool handCursor: true
    property alias hoverKind: effect.kind
    property alias hoverEffect: effect.active
    // False makes the item exactly as large as what it draws; the lift then overflows.
    property alias reserveSpace: effect.reserveSpace
    readonly property alias lift: effect.lift
    // The drawn rectangle inside the reserved box.
    readonly property Item frame: effect

    implicitWidth: effect.box(Math.max(minimumWidth, implicitContentWidth + 2 * horizontalPadding))
    implicitHeight: effect.box(Math.max(minimumHeight, implicitContentHeight + 2 * verticalPadding))
    leftInset: effect.x
    rightInset: effect.x
    topInset: effect.y
    bottomInset: effect.y
    leftPadding: effect.x + horizontalPadding
    rightPadding: effect.x + horizontalPadding
    topPadding: effect.y + verticalPadding
    bottomPadding: effect.y + verticalPadding
    scale: effect.liftScale
    containmentMask: effect
    hoverEnabled: true
    font.family: Theme.fontFamily

    Accessible.name: text || tooltip
    Keys.onPressed: event => ButtonKeys.clickOnEnter(control, event)

    HoverEffect {
        id: effect
        x: inset(control.width)
        y: inset(control.height)
        width: control.width - 2 * x
        height: control.height - 2 * y
        radius: control.radius
        hovered: control.hovered
    }

    HandCursor { enabled: control.handCursor }

    Loader {
        active: control.tooltip !== "" && control.visible && !control.down && (control.hovered || control.visualFocus)
        sourceComponent: CorvelToolTip {
            parent: control
            text: control.tooltip
            visible: true
        }
    }
}
