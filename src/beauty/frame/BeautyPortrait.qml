import QtQuick
import Starvale.Ui

// The photo area of a studio: as wide as its place, 0.38 of the window high within 150..340, rounded.
Item {
    id: frame

    default property alias content: holder.data
    readonly property real windowHeight: Window.height > 0 ? Window.height : 800

    implicitHeight: Math.min(340, Math.max(150, windowHeight * 0.38))

    RoundedClip {
        id: holder
        anchors.fill: parent
        radius: 22
    }
}
