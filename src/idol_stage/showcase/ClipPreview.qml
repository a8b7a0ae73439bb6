import QtQuick
import Starvale.Ui

// A clip's whole poster under a play sign.
Pressable {
    property alias poster: picture.reference

    radius: 18
    color: "#0B0810"
    borderColor: Theme.colors.divider

    ContentImage {
        id: picture
        anchors.fill: parent
        radius: 18
        fit: PictureFit.Contain
        Accessible.ignored: true

        PlayBadge { anchors.centerIn: parent; size: 64; z: 1 }
    }
}
