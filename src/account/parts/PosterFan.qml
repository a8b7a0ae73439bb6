import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// Decoration: two tilted posters that lean away from the middle of the page.
Item {
    id: fan

    property string front
    property string back
    property bool mirrored: false
    readonly property int outward: mirrored ? 1 : -1
    readonly property real posterWidth: Math.min(340, width * 0.5, height * 0.4)

    component Poster: Item {
        property alias reference: picture.reference

        anchors.centerIn: parent
        height: Math.round(width * 1.5)
        layer { enabled: true; smooth: true }

        // The clear margin smooths the edges of the tilted layer.
        GlamRimCard {
            anchors.fill: parent
            anchors.margins: 2
            radius: 22

            ContentImage { id: picture; anchors.fill: parent; radius: 20 }
        }
    }

    visible: width >= 280

    Poster {
        width: Math.round(fan.posterWidth * 0.8)
        anchors.horizontalCenterOffset: fan.outward * fan.posterWidth * 0.36
        anchors.verticalCenterOffset: fan.posterWidth * 0.22
        rotation: fan.outward * 11
        opacity: 0.6
        reference: fan.back
    }

    Shadow { anchors.fill: leading; rotation: leading.rotation; radius: 22; color: "#66FF4FB8"; blur: 48 }

    Poster {
        id: leading
        width: Math.round(fan.posterWidth)
        anchors.horizontalCenterOffset: -fan.outward * fan.posterWidth * 0.2
        anchors.verticalCenterOffset: -fan.posterWidth * 0.08
        rotation: fan.outward * 4
        reference: fan.front
    }
}
