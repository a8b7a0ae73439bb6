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
        id: scroll
        anchors.fill: parent
        anchors.topMargin: bar.height
        objectName: "drama-scroll"
        maximumWidth: 1520
        horizontalPadding: 32
        // The guides' tab hangs 70 wide at the window's right edge; where the centred column would reach under
        // it, the column ends before it instead.
        rightPadding: width >= maximumWidth + 2 * 80 ? horizontalPadding : 80
        topPadding: 22
        bottomPadding: 40

        RowLayout {
            id: row
            spacing: 24
            Layout.fillWidth: true

            ColumnLayout {
                id: monitorColumn

                // The width that the row gives this column, from the page's width, which no layout sets. Heights
                // bound to the items' own widths were read before those widths came, and the nested layouts kept
                // the flat monitor and tiles of that first pass.
                readonly property real expectedWidth: (scroll.columnWidth - row.spacing) * 13 / 20
                readonly property int tileSpacing: 10
                readonly property real tileHeight: (expectedWidth - 4 * tileSpacing) / 5 + 2

                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 13
                spacing: 14

                DramaMonitor {
                    Layout.fillWidth: true
                    Layout.preferredHeight: monitorColumn.expectedWidth * 9 / 16
                    model: layout.model
                }

                RowLayout {
                    spacing: monitorColumn.tileSpacing
                    Layout.fillWidth: true
                    Layout.preferredHeight: monitorColumn.tileHeight

                    Repeater {
                        model: layout.model.tiles

                        DramaTile {
                            required property var modelData

                            cam: modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.preferredHeight: monitorColumn.tileHeight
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
