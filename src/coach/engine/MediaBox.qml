import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// One medium of the session, from memory; a spinner until its bytes are there.
Rectangle {
    id: box

    required property CoachEngineModel model
    property string mediaId
    property real boxHeight: 360
    property bool animated: false
    readonly property var bytes: model.mediaRevision >= 0 && mediaId !== "" ? model.media(mediaId) : ""
    readonly property bool ready: picture.ready

    Layout.fillWidth: true
    implicitHeight: boxHeight
    Layout.preferredHeight: boxHeight
    radius: 18
    color: "#26000000"
    border.color: Glam.rule

    AnimatedPicture {
        id: picture

        anchors.fill: parent
        anchors.margins: 6
        bytes: box.bytes
        playing: box.animated && box.visible && !box.model.covered
    }
    Spinner {
        anchors.centerIn: parent
        visible: !picture.ready
    }
}
