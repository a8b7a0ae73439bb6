import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Starvale.Camera
import Starvale.Ui

// The portrait set's cameras: buttons, the stage with each camera's line of sight, the name and the preview.
// `mode` "monitor" leaves out the stage, "set" shows the stage alone, and "" (the enlarged copy) shows all.
ColumnLayout {
    id: layout

    required property FiveCameraPickerModel session
    property string mode: ""
    property bool zoomed: false
    readonly property int camera: session.camera

    spacing: 10

    RowLayout {
        visible: layout.mode !== "set"
        spacing: 6
        Layout.fillWidth: true

        Repeater {
            model: 5

            Pressable {
                id: button

                required property int index
                readonly property bool selected: layout.camera === index + 1

                objectName: "cam-" + (index + 1)
                text: "CAM " + (index + 1)
                color: selected ? "#FFE0202A" : "#FF191919"
                borderColor: selected ? "#FFFF6B6B" : "#8AFFFFFF"
                borderWidth: selected ? 2 : 1
                radius: 10
                hoverKind: CorvelHoverKind.Action
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: layout.session.select(index + 1)

                AppText {
                    anchors.fill: parent
                    text: button.text
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    maximumLineCount: 1
                }
            }
        }
    }

    Item {
        id: field

        // The stage keeps its proportion. Its height follows its width once the layout has given one: the layout
        // leaves out an item of no size, and drops a height asked for while it places the item, so a column
        // that is narrow at first would keep a stage of no size with its markers piled on one point.
        property real stageHeight: 0

        visible: layout.mode !== "monitor"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(1, stageHeight)

        Binding on stageHeight {
            value: field.width / 1.8
            delayed: true
        }

        ContentImage {
            anchors.fill: parent
            reference: "assets/images/concept-exploded.jpg"
            fit: PictureFit.Fill
            radius: 12
            Accessible.ignored: true
        }

        Shape {
            id: sight
            objectName: "camera-field-" + layout.camera + "-" + layout.session.jibCut
            anchors.fill: parent
            readonly property point marker: layout.session.marker(layout.camera)
            readonly property point lens: layout.session.lens(layout.camera)
            readonly property real half: layout.session.wedgeHalfWidth()

            ShapePath {
                strokeColor: "#B3D3FF56"
                strokeWidth: 1.5
                fillColor: "transparent"
                startX: sight.marker.x * field.width; startY: sight.marker.y * field.height
                PathLine { x: sight.lens.x * field.width; y: sight.lens.y * field.height }
            }
            ShapePath {
                strokeColor: "transparent"
                fillColor: "#55D3FF56"
                startX: sight.lens.x * field.width; startY: sight.lens.y * field.height
                PathLine { x: (0.51 - sight.half) * field.width; y: 0.645 * field.height }
                PathLine { x: (0.51 + sight.half) * field.width; y: 0.645 * field.height }
                PathLine { x: sight.lens.x * field.width; y: sight.lens.y * field.height }
            }
        }
        Rectangle {
            x: sight.lens.x * field.width - 5
            y: sight.lens.y * field.height - 5
            width: 10; height: 10; radius: 5
            color: "#FFD3FF56"
        }
        Rectangle {
            readonly property real r: layout.camera === 2 ? 13 : 7
            x: 0.51 * field.width - r
            y: 0.645 * field.height - r
            width: 2 * r; height: 2 * r; radius: r
            color: "transparent"
            border.color: "#FFD3FF56"
            border.width: 2
        }

        Repeater {
            model: 5

            Pressable {
                id: markerButton

                required property int index
                readonly property point at: layout.session.marker(index + 1)
                readonly property bool selected: layout.camera === index + 1

                objectName: "cam-marker-" + (index + 1)
                text: "CAM " + (index + 1)
                x: at.x * (field.width - 48)
                y: at.y * (field.height - 48)
                width: 48
                height: 48
                radius: 24
                hoverKind: CorvelHoverKind.Action
                reserveSpace: false
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: layout.session.select(index + 1)

                Rectangle {
                    anchors.centerIn: parent
                    width: 30; height: 30; radius: 15
                    color: markerButton.selected ? "#FFD3FF56" : "#DD111115"
                    border.color: "#66FFFFFF"

                    AppText {
                        anchors.centerIn: parent
                        text: markerButton.index + 1
                        font.bold: true
                        color: markerButton.selected ? "black" : "white"
                    }
                }
            }
        }
    }

    AppText {
        visible: layout.mode !== "set"
        text: Lang.tr(layout.session.labels[layout.camera - 1])
        font.bold: true
        font.pixelSize: Theme.sizes.titleMedium
        Layout.fillWidth: true
    }

    Pressable {
        objectName: "camera-preview-open"
        visible: layout.mode !== "set"
        text: Lang.tr("프리뷰 확대")
        hoverKind: CorvelHoverKind.Card
        radius: 14
        Layout.fillWidth: true
        Layout.preferredHeight: layout.mode === "monitor" ? width * 9 / 16 : layout.zoomed ? 310 : 190
        onClicked: if (!layout.zoomed) layout.session.zoom()

        CameraPreviewCell { anchors.fill: parent; session: layout.session }
    }

    CorvelButton {
        objectName: "camera-overview-open"
        visible: layout.mode !== "set" && !layout.zoomed
        text: Lang.tr("전체 보기")
        iconName: "open_in_full"
        variant: ButtonVariant.Text
        onClicked: layout.session.zoom()
    }
}
