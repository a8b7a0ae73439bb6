import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

// The selected camera, large: the member's still where it has come, else the set's sample as a square.
Rectangle {
    id: monitor

    required property DramaSetModel model
    readonly property var shown: model.monitor
    readonly property bool own: shown.own !== ""

    objectName: "drama-monitor"
    radius: 18
    color: "#FF0B0512"
    border.width: 2
    border.color: own ? Glam.pink : "#59F2C25A"
    clip: true

    Item {
        id: square
        readonly property real side: Math.min(monitor.width - 16, monitor.height - 16)
        anchors.centerIn: parent
        width: side
        height: side

        ContentImage {
            objectName: "drama-monitor-still"
            anchors.fill: parent
            visible: monitor.own
            reference: monitor.shown.own
            fit: PictureFit.Cover
            alignY: -0.62
            radius: 12
            Accessible.ignored: true
        }

        DramaImage {
            anchors.fill: parent
            visible: !monitor.own
            reference: monitor.own ? "" : monitor.shown.sample
            fallback: monitor.shown.fallback
            caption: "CAM " + monitor.shown.n
            fit: PictureFit.Cover
            radius: 12
        }
    }

    Rectangle {
        anchors.fill: square
        radius: 12
        visible: monitor.shown.state !== ""
        color: "#B3080310"

        Column {
            anchors.centerIn: parent
            spacing: 12

            Icon {
                objectName: "drama-monitor-error"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: monitor.shown.state === "attention"
                name: "error_outline"
                size: 48
                color: Glam.pink
            }

            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: monitor.shown.state === "rendering"
                size: 44
                color: Glam.gold
            }

            AppText {
                objectName: "drama-monitor-rendering"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: monitor.shown.state === "rendering"
                text: monitor.shown.rendering
                color: Glam.lilac
                font.pixelSize: 15
                font.weight: Font.Bold
            }
        }
    }

    // The set's line over a dark fade.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 96
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: "#E6080310" }
        }

        AppText {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            text: monitor.model.description
            color: Glam.lilac
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            font.pixelSize: 16
            font.weight: Font.Medium
        }
    }

    GlamBadge {
        objectName: "drama-monitor-badge"
        x: 16
        y: 16
        width: Math.min(implicitWidth, monitor.width - ptz.width - 56)
        hot: monitor.own
        text: monitor.shown.badge
    }

    CorvelButton {
        id: ptz
        objectName: "drama-monitor-ptz"
        anchors.right: parent.right
        anchors.top: parent.top
        // Room inside the monitor's clip for the focus ring.
        anchors.margins: 16
        variant: ButtonVariant.Outlined
        iconName: "videocam"
        text: monitor.shown.ptzLabel
        onClicked: monitor.model.hasStills ? monitor.model.myPtz() : monitor.model.samplePtz()
    }
}
