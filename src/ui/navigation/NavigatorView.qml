import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// Shows a navigator's stack and its notices.
FocusScope {
    id: root

    required property Navigator navigator

    Keys.onBackPressed: root.navigator.back()
    Keys.onLeftPressed: event => {
        event.accepted = event.modifiers === Qt.AltModifier;
        if (event.accepted)
            root.navigator.back();
    }

    Repeater {
        model: root.navigator

        delegate: Loader {
            id: entry

            required property ScreenModel screen
            required property string presentation
            required property string themeName

            anchors.fill: parent
            focus: entry.presentation === "page" && !entry.screen.covered
            sourceComponent: entry.presentation === "page" ? page : modal
            Theme.name: entry.themeName

            Component {
                id: page

                PageLayer {
                    screen: entry.screen
                }
            }

            Component {
                id: modal

                ModalLayer {
                    screen: entry.screen
                    sheet: entry.presentation === "sheet"
                }
            }
        }
    }

    // In the overlay, so that a dialog's scrim does not dim it.
    Loader {
        parent: root.T.Overlay.overlay
        z: 1000
        x: Math.round((root.width - width) / 2)
        y: root.height - height - 56
        width: Math.min(720, root.width - 48)
        active: root.navigator.notices.text !== ""

        sourceComponent: NoticeBar {
            objectName: "notice"
            text: root.navigator.notices.text
            actionText: root.navigator.notices.actionText
            onActionTriggered: root.navigator.notices.triggerAction()
            onCloseRequested: root.navigator.notices.dismiss()
        }
    }
}
