import QtQuick

// A dark line just inside a focused border, which alone would not show on gold, white or a bright picture.
Loader {
    id: inlay

    property real radius: 0

    anchors.fill: parent
    anchors.margins: 2

    sourceComponent: Rectangle {
        radius: Math.max(0, inlay.radius - 2)
        color: "transparent"
        border { color: "#140A22"; width: 2 }
    }
}
