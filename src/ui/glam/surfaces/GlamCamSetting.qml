import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Starvale.Ui

// Five camera tiles that switch on and off for display only. The main camera is always on.
RowLayout {
    id: row

    property var labels: []
    // The numbers, from 1, of the cameras that start switched on.
    property var initial: []

    spacing: 6

    Repeater {
        model: 5

        T.Button {
            id: tile

            required property int index
            readonly property int number: index + 1
            readonly property bool main: number === 2

            objectName: "cam-setting-" + number
            text: `CAM ${number} ${row.labels[index] ?? ""}`
            checkable: !main
            checked: main || row.initial.includes(number)
            implicitWidth: 64
            implicitHeight: 58
            padding: 3
            Layout.fillWidth: true
            Accessible.name: text
            // A button, selected while its camera is on.
            ScreenReader.role: Accessible.Button
            ScreenReader.checkable: false
            ScreenReader.checked: false
            ScreenReader.selected: checked
            Keys.onPressed: event => ButtonKeys.clickOnEnter(tile, event)

            background: Rectangle {
                radius: 12
                color: tile.checked ? Qt.alpha(Glam.pink, 0.28) : "#6613071F"
                border.color: tile.checked ? Glam.lightGold : Glam.rule
                border.width: tile.checked ? 1.6 : 1

                Behavior on color { ColorAnimation { duration: 180 } }
                Behavior on border.color { ColorAnimation { duration: 180 } }
            }

            contentItem: Column {
                topPadding: 3

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: tile.checked ? "videocam_rounded" : "videocam_off_outlined"
                    size: 16
                    color: tile.checked ? Glam.lightGold : Glam.muted
                }

                Caption {
                    text: "CAM " + tile.number
                    color: tile.checked ? "white" : Glam.muted
                    font.pixelSize: 10
                    font.weight: Font.Black
                }

                Caption {
                    text: tile.main ? "MAIN" : row.labels[tile.index] ?? ""
                    color: tile.main ? Glam.gold : Glam.muted
                    font.pixelSize: 9
                    font.weight: Font.Bold
                }
            }

            HandCursor { enabled: !tile.main }
            FocusRing { visible: tile.visualFocus; radius: 12 }
        }
    }

    component Caption: AppText {
        width: parent.width
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
}
