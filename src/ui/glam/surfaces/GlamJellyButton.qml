import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Starvale.Ui

// The glossy pink pill of a glam page's main action. It fills a layout's width; its caption shrinks to fit.
T.Button {
    id: control

    property alias label: control.text
    readonly property real radius: height / 2

    implicitWidth: Math.ceil(natural.advanceWidth) + 64
    implicitHeight: 52
    horizontalPadding: 16
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5
    scale: effect.liftScale
    font.family: Theme.fontFamily
    font.pixelSize: Theme.sizes.flowing(16)
    font.weight: Font.ExtraBold

    Accessible.name: text
    Layout.fillWidth: true
    Keys.onPressed: event => ButtonKeys.clickOnEnter(control, event)

    background: Item {
        Shadow { anchors.fill: parent; radius: control.radius; color: "#80FF4FB8"; blur: 20; offsetY: 6; hollow: true }

        GradientBox {
            anchors.fill: parent
            radius: control.radius
            colors: [Glam.pink, Glam.violet, "#8F7BFF"]
            stops: [0, 0.6, 1]
            from: Qt.point(-1, 0)
            to: Qt.point(1, 0)
        }

        Rectangle {
            x: 16
            y: 5
            width: parent.width - 32
            height: 0.36 * parent.height
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#8CFFFFFF" }
                GradientStop { position: 1; color: "#00FFFFFF" }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: control.radius
            color: control.down ? "#40FFE08A" : control.hovered && control.enabled ? "#24FFFFFF" : "transparent"
            border.color: "#D9FFE08A"
            border.width: 2
        }
    }

    contentItem: AppText {
        text: control.text
        font: control.font
        color: "white"
        style: Text.Raised
        styleColor: "#40000000"
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    TextMetrics { id: natural; font: control.font; text: control.text }
    HandCursor {}
    FocusRing { visible: control.visualFocus; radius: control.radius }
    GlamHoverEffect { id: effect; active: control.enabled; hovered: control.hovered; radius: control.radius; lift: 1.04 }
}
