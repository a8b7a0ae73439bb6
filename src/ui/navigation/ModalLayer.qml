import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// A dialog, centred, or a sheet, at the bottom, at its view's implicit size and over a scrim.
// Escape and a click on the scrim are the member's Back, which the model may refuse.
Item {
    id: root

    required property ScreenModel screen
    required property bool sheet

    T.Popup {
        width: root.width
        height: root.height
        visible: !root.screen.covered
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.NoAutoClose

        background: Rectangle {
            color: "#a6000000"
        }

        contentItem: FocusScope {
            focus: true
            Keys.onEscapePressed: root.screen.back()

            MouseArea {
                anchors.fill: parent
                onClicked: root.screen.back()
                onWheel: wheel => wheel.accepted = true
            }

            // Keeps clicks on the surface from the scrim.
            MouseArea {
                anchors.fill: host
            }

            ScreenHost {
                id: host

                // A view that says `fullWindow` takes the whole window, with no margin of scrim.
                readonly property bool full: view !== null && view.fullWindow === true
                readonly property real margin: full ? 0 : 48

                x: Math.round((root.width - width) / 2)
                y: root.sheet ? root.height - height : Math.round((root.height - height) / 2)
                width: Math.min(implicitWidth, root.width - margin)
                height: Math.min(implicitHeight, root.height - margin)
                screen: root.screen
            }

            // So is pulling a sheet down by its handle.
            Connections {
                target: host.view as SheetFrame

                function onDismissRequested() {
                    if (root.screen.onTop)
                        root.screen.back();
                }
            }
        }
    }
}
