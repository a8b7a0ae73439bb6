import QtQuick
import Starvale.Desktop
import Starvale.Ui

// The round sign on a picture that stands for a film.
Rectangle {
    property real size: 42

    width: size
    height: size
    radius: size / 2
    color: Qt.alpha(Glam.plum, 0.66)
    border.color: Glam.gold
    border.width: 1.5

    Icon {
        anchors.centerIn: parent
        name: "play_arrow"
        size: parent.size * 0.62
        color: Glam.lightGold
    }
}
