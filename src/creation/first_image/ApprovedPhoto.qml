import QtQuick
import Starvale.Ui

// One look cut from the packaged sample sheet at its pixel rectangle, filling the view's box.
Item {
    id: photo

    /// "x", "y", "width", "height" in pixels of the 1672 × 941 sheet.
    required property var crop

    clip: true

    ContentImage {
        id: sheet
        readonly property real scale: Math.max(photo.width / photo.crop.width, photo.height / photo.crop.height)

        x: -photo.crop.x * scale
        y: -photo.crop.y * scale
        width: 1672 * scale
        height: 941 * scale
        reference: "assets/images/approved-first-image-three.png"
        fit: PictureFit.Fill
        errorView: null
    }

    Icon {
        anchors.centerIn: parent
        visible: sheet.failed
        name: "broken_image"
        size: 32
    }
}
