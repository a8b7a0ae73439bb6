import QtQuick
import Starvale.Camera
import Starvale.Ui

// One camera's clip, or else its still, framed by a transform under a clip.
Item {
    id: view

    // A row of the model's `cameras`.
    required property var row
    readonly property VideoPlayer player: row.player ?? null
    readonly property vector3d framing: row.framing
    // Pan, tilt and zoom glide as one value. The framings that fill the view form a convex set, so no edge
    // shows on the way from one to another.
    property vector3d shown: framing
    // The still is laid out this many times larger, and so decoded finely enough for the zoom.
    readonly property int detail: Math.ceil(framing.z)

    clip: true

    Behavior on shown {
        enabled: view.visible && !Motion.reduced

        Vector3dAnimation { duration: 110; easing.type: Easing.OutQuad }
    }

    Item {
        x: (0.5 - view.shown.x) * width * scale
        y: (0.5 - view.shown.y) * height * scale
        width: view.width
        height: view.height
        scale: view.shown.z

        ContentImage {
            width: view.width * view.detail
            height: view.height * view.detail
            scale: 1 / view.detail
            transformOrigin: Item.TopLeft
            visible: !picture.ready
            reference: view.row.still
            errorView: ContentImage { reference: view.row.poster; errorView: null }
        }

        PtzPicture {
            id: picture
            anchors.fill: parent
            player: view.player
            detail: view.framing.z
        }
    }
}
