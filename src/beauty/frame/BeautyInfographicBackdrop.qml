import QtQuick
import Starvale.Ui

// A faint published diagram behind a page's content. It never takes a pointer.
Item {
    id: backdrop

    property string contentId
    default property alias content: front.data

    Item {
        anchors.fill: parent
        anchors.margins: 12
        opacity: 0.3
        enabled: false

        FilmStudioImage {
            objectName: "fixed-infographic-" + backdrop.contentId
            anchors.centerIn: parent
            width: parent.width * 0.92
            height: parent.height * 0.92
            entry: backdrop.contentId
            field: "image"
            fallback: "assets/images/film-studio-blueprint.png"
            fit: PictureFit.Contain
        }
    }

    Item {
        id: front
        anchors.fill: parent
    }
}
