import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// Shows a navigator's stack and its notices.
FocusScope {
    id: root

    required property Navigator navigator
    // The background of the page on top, so that a change to a page of another theme can fade from it.
    property color shownBackground: "transparent"

    // Where the focus last stood outside every dialog and sheet. A dialog or sheet that closes leaves the focus to
    // the window, which then gives it back there.
    property Item focusBeneath: null
    property bool dialogClosed: false

    function pageShown(entry) {
        const background = entry.Theme.colors.background;
        if (shownBackground.a > 0 && !Qt.colorEqual(background, shownBackground) && !Motion.reduced) {
            veil.color = shownBackground;
            themeFade.restart();
        }
        shownBackground = background;
    }

    function outsideDialogs(item): bool {
        for (; item; item = item.parent) {
            if (item === T.Overlay.overlay)
                return false
        }
        return true
    }

    function giveFocusBack() {
        const item = focusBeneath
        if (Window.activeFocusItem === Window.contentItem && item?.visible && item.enabled)
            item.forceActiveFocus(item.focusReason ?? Qt.OtherFocusReason)
    }

    Connections {
        target: root.Window.window

        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem
            if (item === root.Window.contentItem && root.dialogClosed) {
                root.dialogClosed = false
                focusBack.restart()
            } else if (item && item !== root.Window.contentItem && root.outsideDialogs(item)) {
                root.focusBeneath = item
            }
        }
    }

    // After the window has finished moving the focus.
    Timer { id: focusBack; interval: 0; onTriggered: root.giveFocusBack() }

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
            // A piece that is usually shown inside another screen, opened by its name, stands as a page.
            readonly property bool isPage: presentation === "page" || presentation === "embedded"
            readonly property bool onTop: isPage && !screen.covered

            anchors.fill: parent
            focus: entry.isPage && !entry.screen.covered
            sourceComponent: entry.isPage ? page : modal
            Theme.name: entry.themeName
            onOnTopChanged: if (onTop) root.pageShown(entry)
            Component.onCompleted: if (onTop) root.pageShown(entry)
            Component.onDestruction: if (!isPage) root.dialogClosed = true

            Component {
                id: page

                PageLayer {
                    screen: entry.screen
                    piece: entry.presentation === "embedded"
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

    // A page of another theme comes in through the colour of the one before: the two themes cross-fade.
    Rectangle {
        id: veil
        objectName: "theme-fade"
        anchors.fill: parent
        z: 1
        opacity: 0
        visible: opacity > 0

        NumberAnimation on opacity {
            id: themeFade
            running: false
            from: 1
            to: 0
            duration: 200
            easing.type: Easing.InOutQuad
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
