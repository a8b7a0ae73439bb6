import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

// The enlarged layout. The five-camera copy can be zoomed with the wheel, from 1 to 4 times.
Rectangle {
    id: dialog

    required property CameraZoomModel model
    readonly property bool publicStudio: model.session.scene === "studio"

    objectName: "camera-zoom"
    implicitWidth: 980
    implicitHeight: 760
    radius: 18
    color: "#F2141018"
    border.color: "#55D3FF56"

    RowLayout {
        id: titleRow
        x: 20; y: 12
        width: parent.width - 40

        AppText {
            text: dialog.publicStudio ? "공개 스튜디오" : Lang.tr("구도 보기") // Fixed: the public studio's enlarged view keeps its title as written
            font.bold: true
            font.pixelSize: Theme.sizes.titleLarge
            Layout.fillWidth: true
        }
        CorvelIconButton {
            objectName: dialog.publicStudio ? "" : "camera-cut-close"
            iconName: "close"
            tooltip: dialog.publicStudio ? "" : Lang.tr("닫기")
            Accessible.name: Lang.tr("닫기")
            onClicked: dialog.model.dismiss()
        }
    }

    Flickable {
        id: viewer
        property real zoom: 1

        anchors { fill: parent; topMargin: titleRow.height + 24; margins: 20 }
        clip: true
        contentWidth: width * zoom
        contentHeight: copy.implicitHeight * zoom

        WheelHandler {
            enabled: !dialog.publicStudio
            acceptedModifiers: Qt.NoModifier
            onWheel: event => viewer.zoom = Math.min(4, Math.max(1, viewer.zoom * (event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)))
        }

        Loader {
            id: copy
            width: viewer.width
            scale: viewer.zoom
            transformOrigin: Item.TopLeft
            sourceComponent: dialog.publicStudio ? studioCopy : portraitCopy
        }
    }

    Component {
        id: portraitCopy
        FiveCameraLayout { session: dialog.model.session; zoomed: true }
    }
    Component {
        id: studioCopy
        PublicStudioLayout { session: dialog.model.session; zoomed: true }
    }
}
