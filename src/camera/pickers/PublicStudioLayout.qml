import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

// The open stage's cameras. Its texts are shown as written, in every language.
// A column rather than a layout: the chips' rows and the stage's height follow the width, and a layout kept
// the heights it read before that width came, so the stage covered the chips' second row.
// Fixed: the public-studio layout shows its texts as written
Column {
    id: layout

    required property PublicStudioPickerModel session
    property bool zoomed: false
    readonly property int camera: session.camera

    spacing: 10

    component FocusHalo: Rectangle {
        property bool shown

        anchors.fill: parent
        anchors.margins: -5
        visible: shown
        color: "transparent"
        border.color: "white"
        border.width: 3
    }

    component Marker: Pressable {
        id: marker

        required property int camera
        required property string kind
        required property point at
        required property real fraction
        readonly property real diameter: fraction * stage.width
        readonly property bool selected: layout.camera === camera

        objectName: "public-" + kind + "-" + camera
        text: "CAM " + camera + " " + layout.session.labels[camera - 1]
        x: at.x * stage.width - diameter / 2
        y: at.y * stage.height - diameter / 2
        width: diameter
        height: diameter
        radius: diameter / 2
        color: selected ? "#FFD3FF56" : "#EE09202E"
        borderColor: selected ? "white" : "#FFA0EBF4"
        borderWidth: 1.3
        hoverEffect: false
        reserveSpace: false
        minimumWidth: 0
        minimumHeight: 0
        ScreenReader.checkable: true
        ScreenReader.checked: selected
        onClicked: layout.session.select(camera)

        // The spots are too small for the shared focus ring.
        FocusHalo { radius: width / 2; shown: marker.visualFocus }
        AppText {
            anchors.fill: parent
            anchors.margins: 2
            text: marker.camera
            font.bold: true
            color: marker.selected ? "black" : "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
        }
    }

    Flow {
        width: parent.width
        spacing: 8

        Repeater {
            model: 5

            Pressable {
                id: button

                required property int index
                readonly property bool selected: layout.camera === index + 1

                objectName: "public-cam-" + (index + 1)
                text: "CAM " + (index + 1) + " · " + layout.session.labels[index]
                color: selected ? "#FF1E2817" : "#FF191919"
                borderColor: selected ? "#FFD3FF56" : "#8AFFFFFF"
                borderWidth: 2
                radius: 24
                hoverEffect: false
                reserveSpace: false
                minimumHeight: 48
                minimumWidth: 48
                ScreenReader.checkable: true
                ScreenReader.checked: selected
                onClicked: layout.session.select(index + 1)

                AppText {
                    leftPadding: 14
                    rightPadding: 14
                    height: 48
                    text: button.text
                    font.bold: button.selected
                    color: button.selected ? "#FFD3FF56" : "white"
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    Item {
        id: stage
        objectName: "public-studio-stage"
        width: parent.width
        height: width / 1.7768331562167907

        ContentImage {
            anchors.fill: parent
            reference: "assets/images/public-studio-five-cameras.png"
            fit: PictureFit.Fill
            radius: 12
            Accessible.ignored: true
        }

        Repeater {
            model: 5

            Item {
                id: camera

                required property int index
                readonly property int number: index + 1

                anchors.fill: parent

                Marker { camera: camera.number; kind: "diagram"; at: layout.session.diagramMarker(camera.number); fraction: 0.039 }
                Marker { camera: camera.number; kind: "map"; at: layout.session.mapMarker(camera.number); fraction: 0.024 }
                Pressable {
                    id: legend

                    objectName: "public-legend-" + camera.number
                    // Named as the markers of its camera are.
                    text: "CAM " + camera.number + " " + layout.session.labels[camera.index]
                    x: layout.session.legendLeft(camera.number) * stage.width
                    y: 0.913 * stage.height
                    width: layout.session.legendWidth(camera.number) * stage.width
                    height: 0.065 * stage.height
                    hoverEffect: false
                    reserveSpace: false
                    minimumWidth: 0
                    minimumHeight: 0
                    ScreenReader.checkable: true
                    ScreenReader.checked: layout.camera === camera.number
                    onClicked: layout.session.select(camera.number)

                    FocusHalo { radius: height / 2; shown: legend.visualFocus }
                    // The picture carries the legend of cameras 4 and 5; the first three get chips of their own.
                    Rectangle {
                        anchors.fill: parent
                        visible: camera.number <= 3
                        radius: height / 2
                        color: "#FF061C2B"

                        Row {
                            anchors.centerIn: parent
                            spacing: 4
                            height: parent.height

                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.height * 0.7; height: width; radius: width / 2
                                color: "transparent"
                                border.color: "#FFA0EBF4"

                                AppText {
                                    anchors.centerIn: parent
                                    text: camera.number
                                    color: "#FFA0EBF4"
                                    font.pixelSize: Math.max(6, Math.round(parent.height * 0.6))
                                }
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: layout.session.labels[camera.index]
                                color: "white"
                                font.bold: true
                                font.pixelSize: Math.max(6, Math.round(parent.height * 0.5))
                            }
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        visible: !layout.zoomed
        width: parent.width

        AppText {
            text: layout.session.labels[layout.camera - 1]
            font.bold: true
            font.pixelSize: Theme.sizes.titleMedium
            Layout.fillWidth: true
        }
        CorvelButton {
            objectName: "public-studio-expand"
            text: "전체 보기"
            iconName: "open_in_full"
            variant: ButtonVariant.Text
            onClicked: layout.session.zoom()
        }
    }
    AppText {
        visible: layout.zoomed
        text: layout.session.labels[layout.camera - 1]
        font.bold: true
        font.pixelSize: Theme.sizes.titleMedium
    }

    CameraPreviewCell {
        session: layout.session
        width: parent.width
        height: layout.zoomed ? 310 : 230
    }
}
