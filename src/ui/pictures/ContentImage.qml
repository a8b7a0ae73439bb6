import QtQuick
import Starvale.Ui

// The one picture type; content_picture.h and picture_item.h describe its properties. Give it a size.
ContentPicture {
    id: picture

    // Each fills the picture's box while it applies. Null shows nothing.
    property Component loadingView: null
    property Component errorView: Item {
        Icon {
            anchors.centerIn: parent
            name: "image_not_supported"
        }
    }

    Accessible.role: Accessible.Graphic
    Accessible.name: title
    Accessible.ignored: hidden || title === ""

    Loader {
        anchors.fill: parent
        sourceComponent: picture.failed ? picture.errorView : picture.loading ? picture.loadingView : null
    }
}
