import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

// The monitor and the five camera tiles on the left, the director's controls on the right.
Item {
    id: layout

    required property DramaSetModel model

    GlamBackdrop { anchors.fill: parent; anchors.topMargin: bar.height }

    GlamAppBar {
        id: bar
        overline: "● STUDIO · CAM 1–5"
        title: layout.model.title
        actions: LanguageAction {}
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        objectName: "drama-scroll"
        maximumWidth: 1520
        horizontalPadding: 32
        topPadding: 22
        bottomPadding: 40

        RowLayout {
            spacing: 24
            Layout.fillWidth: true

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 13
                spacing: 14

                DramaMonitor {
                    Layout.fillWidth: true
                    Layout.preferredHeight: width * 9 / 16
                    model: layout.model
                }

                RowLayout {
                    spacing: 10
                    Layout.fillWidth: true

                    Repeater {
                        model: layout.model.tiles

                        DramaTile {
                            required property var modelData

                            cam: modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.preferredHeight: width + 2
                            onClicked: layout.model.selectedCam = modelData.n
                        }
                    }
                }
            }

            DramaControls {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 7
                model: layout.model
            }
        }
    }
}
