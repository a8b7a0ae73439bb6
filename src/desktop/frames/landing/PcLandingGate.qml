import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcTap {
    id: gate

    // Undefined for a moment when the list shrinks.
    required property var slot
    readonly property color tint: slot?.gold ? Glam.gold : Glam.pink

    objectName: slot?.id ?? ""
    text: slot?.title ?? ""
    tappable: slot?.tappable ?? false
    hoverEffect: tappable
    height: 164
    radius: 20
    borderColor: Qt.alpha(tint, 0.5)

    GradientBox {
        anchors.fill: parent
        radius: gate.radius
        colors: [Qt.tint("#2B1147", Qt.alpha(gate.tint, 0.3)), "#2B1147", "#190A2B"]
        from: Qt.point(0, -0.5)
        reach: 0.9
    }

    Column {
        anchors.centerIn: parent
        width: gate.width - 20

        GlamOrb {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 46 + 24
            size: 46
            iconName: gate.slot?.icon || "star_border"
            gold: gate.slot?.gold ?? false
        }

        PcLine {
            width: parent.width
            text: gate.text
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 19
            font.weight: Font.Black
        }

        PcLine {
            width: parent.width
            bottomPadding: 8
            text: gate.slot?.caption ?? ""
            color: Qt.tint(Glam.lilac, Qt.alpha(gate.tint, 0.55))
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 2.2
        }
    }
}
