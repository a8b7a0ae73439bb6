import QtQuick
import Starvale.Ui

// The picture that is published in `field` of `entry`, or else the packaged `fallback`, or else a placeholder.
ContentImage {
    id: picture

    property alias entry: art.entry
    property alias field: art.field
    property alias fallback: art.fallback

    reference: art.reference
    cacheWidth: 1400
    errorView: reference === fallback ? placeholder : packaged

    FilmStudioArt {
        id: art
    }
    Component {
        id: packaged

        ContentImage {
            reference: picture.fallback
            fit: picture.fit
            radius: picture.radius
            cacheWidth: picture.cacheWidth
            errorView: placeholder
        }
    }
    Component {
        id: placeholder

        Rectangle {
            radius: picture.radius
            color: "#3E2256"

            Icon {
                anchors.centerIn: parent
                name: "image"
                color: "#E1BFFF"
            }
        }
    }
}
