import QtQuick
import QtQuick.Templates as T
import Starvale.Desktop
import Starvale.Ui

// Makes its children a click target with the glam hover effect. It reserves no room; `text` is its accessible name.
T.Button {
    id: control

    default property alias content: holder.data
    property real radius: 14 * Theme.zoom
    property color color: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 1
    // False leaves only the hover effect, for a tile that leads nowhere.
    property bool tappable: true
    property alias hoverEffect: effect.active

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
    focusPolicy: tappable ? Qt.StrongFocus : Qt.NoFocus
    scale: effect.liftScale
    z: scale > 1 ? 1 : 0
    Accessible.name: text
    ScreenReader.role: tappable ? Accessible.Button : Accessible.Graphic
    Keys.onPressed: event => ButtonKeys.clickOnEnter(control, event)

    background: Rectangle {
        radius: control.radius
        color: control.color
    }
    contentItem: ContentHolder {
        id: holder
    }

    Rectangle {
        z: 1
        anchors.fill: parent
        radius: control.radius
        color: control.down && control.tappable ? "#24FFFFFF" : "transparent"
        border.color: control.visualFocus ? Theme.colors.focusRing : control.borderColor
        border.width: control.visualFocus ? 2 : control.borderColor.a > 0 ? control.borderWidth : 0

        FocusInlay { active: control.visualFocus; radius: control.radius }
    }

    // Outside too, so that the focus shows on a tile whose own border is gold, as a picked one's is.
    FocusRing {
        z: 1
        visible: control.visualFocus
        radius: control.radius
    }

    GlamHoverEffect {
        id: effect
        hovered: control.hovered
        radius: control.radius
    }

    HandCursor {
        enabled: control.tappable
    }
}
