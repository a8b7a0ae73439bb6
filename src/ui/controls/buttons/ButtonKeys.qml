pragma Singleton
import QtQuick

QtObject {
    // Qt's buttons answer Space alone. Keys that bubble up from a field inside a card are not the card's.
    function clickOnEnter(button, event) {
        if ((event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter) || !button.activeFocus)
            return
        event.accepted = true
        if (event.isAutoRepeat)
            return
        if (button.checkable && !(button.checked && button.autoExclusive)) {
            button.toggle()
            button.toggled()
        }
        button.clicked()
    }
}
