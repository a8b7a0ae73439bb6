import QtQuick
import Starvale.Ui

// The round play sign on a poster.
Rectangle {
    property real size: 52

    width: size
    height: size
    radius: size / 2
    color: "#99120A18"
    border.color: "#CCFFFFFF"

    Icon { anchors.centerIn: parent; name: "play_arrow"; size: Math.round(parent.size * 0.62); color: "white" }
}
