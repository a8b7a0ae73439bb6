import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// The same set twice: the guide layer opens from the left as far as the slider says.
ColumnLayout {
    id: reveal

    // Lives as long as the view: the whole guide shows each time the page opens.
    property real fraction: 1

    spacing: 8

    GlamSectionTitle {
        Layout.fillWidth: true
        title: "THE SAME SET"
    }
    RoundedClip {
        Layout.fillWidth: true
        Layout.preferredHeight: width * 16 / 9
        radius: 20

        FilmStudioImage {
            anchors.fill: parent
            entry: "film.makeup-09"
            field: "image"
            fallback: "assets/images/makeup-campaign-09.png"
            fit: PictureFit.Contain
            label: "ON SET, guide hidden"
        }
        Item {
            objectName: "film-studio-guide-layer"
            width: parent.width * reveal.fraction
            height: parent.height
            clip: true

            FilmStudioImage {
                width: reveal.width
                height: parent.height
                entry: "film.makeup-10"
                field: "image"
                fallback: "assets/images/makeup-campaign-10.png"
                fit: PictureFit.Contain
                label: "SET GUIDE, camera and light positions"
            }
        }
    }
    CorvelSlider {
        objectName: "film-studio-guide-slider"
        Layout.fillWidth: true
        from: 0
        to: 1
        value: reveal.fraction
        label: "GUIDE " + Math.round(reveal.fraction * 100) + "%"
        onMoved: reveal.fraction = value
    }
    RowLayout {
        Layout.fillWidth: true

        AppText { text: "ON SET"; color: Glam.muted; font.pixelSize: 13; font.letterSpacing: 1.2 }
        Item { Layout.fillWidth: true }
        AppText { text: "GUIDE"; color: Glam.muted; font.pixelSize: 13; font.letterSpacing: 1.2 }
    }
}
