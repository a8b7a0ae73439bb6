import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcTap {
    id: gate

    // Undefined for a moment when the list shrinks.
    required property var slot
    readonly property color tint: slot?.gold ? Glam.gold : Glam.pink
    readonly property real u: Theme.zoom

    // The least height that shows the orb and both lines with a margin.
    readonly property real neededHeight: content.implicitHeight + Math.round(16 * u)

    objectName: slot?.id ?? ""
    text: slot?.title ?? ""
    tappable: slot?.tappable ?? false
    hoverEffect: tappable
    height: Math.round(164 * u)
    radius: 20 * u
    borderColor: Qt.alpha(tint, 0.5)

    GradientBox {
        anchors.fill: parent
        radius: gate.radius
        colors: [Qt.tint("#2B1147", Qt.alpha(gate.tint, 0.3)), "#2B1147", "#190A2B"]
        from: Qt.point(0, -0.5)
        reach: 0.9
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: gate.width - Math.round(20 * gate.u)

        GlamOrb {
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.round(70 * gate.u)
            size: Math.round(46 * gate.u)
            iconName: gate.slot?.icon || "star_border"
            gold: gate.slot?.gold ?? false
        }

        PcLine {
            width: parent.width
            text: gate.text
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizes.text(19)
            font.weight: Font.Black
        }

        PcLine {
            width: parent.width
            bottomPadding: Math.round(8 * gate.u)
            text: gate.slot?.caption ?? ""
            color: Qt.tint(Glam.lilac, Qt.alpha(gate.tint, 0.55))
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizes.text(11)
            font.weight: Font.Bold
            font.letterSpacing: 2.2 * gate.u
        }
    }
}
