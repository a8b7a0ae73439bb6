import QtQuick
import Starvale.Ui

// A glossy pink or gold ball around an icon.
Item {
    id: orb

    property string iconName
    property real size: 44
    property bool gold: false

    implicitWidth: size
    implicitHeight: size

    Shadow {
        anchors.fill: ball
        radius: ball.radius
        color: Qt.alpha(orb.gold ? Glam.gold : Glam.pink, 0.55)
        blur: 14
        offsetY: 4
    }

    GradientBox {
        id: ball
        anchors.centerIn: parent
        width: orb.size
        height: orb.size
        radius: orb.size / 2
        colors: orb.gold ? ["white", "#FFF1C4", Glam.gold, "#C0782A"] : ["white", "#FFB3E6", Glam.pink, "#9B3DFF"]
        stops: [0, 0.18, 0.55, 1]
        from: Qt.point(-0.3, -0.4)
        reach: 0.7
    }

    Rectangle {
        anchors.fill: ball
        visible: !orb.gold
        radius: ball.radius
        color: "transparent"
        border.color: Glam.gold
        border.width: 2
    }

    Icon { anchors.centerIn: ball; name: orb.iconName; size: 0.48 * orb.size; color: orb.gold ? "#5A3608" : "white" }
}
