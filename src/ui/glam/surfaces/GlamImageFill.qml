import QtQuick
import Starvale.Ui

// A picture that covers its parent and fades into plum, so that a caption can stand on it.
// Directly inside a GlamRimCard it takes the card's corners.
Item {
    id: root

    property alias asset: picture.reference
    property alias alignX: picture.alignX
    property alias alignY: picture.alignY
    property int fade: GlamFade.Bottom
    // Room left free at the left.
    property real inset: 0
    property real radius: parent?.contentRadius ?? 0
    readonly property bool sideways: fade === GlamFade.Left

    anchors.fill: parent

    ContentImage {
        id: picture
        anchors.fill: parent
        anchors.leftMargin: root.inset
        radius: root.radius
        Accessible.ignored: true
    }

    GradientBox {
        anchors.fill: parent
        visible: root.fade !== GlamFade.None
        radius: root.radius
        colors: root.sideways ? ["#F513071F", "#BF13071F", "#0013071F"] : ["#0013071F", "#EB13071F"]
        stops: root.sideways ? [0, 0.45, 0.75] : [0.4, 1]
        from: root.sideways ? Qt.point(-1, 0) : Qt.point(0, -1)
        to: root.sideways ? Qt.point(1, 0) : Qt.point(0, 1)
    }
}
