import QtQuick
import Starvale.App
import Starvale.Ui

// The whole window.
Rectangle {
    id: root

    required property CorvelStartupGate gate
    required property AccountSessionRoot accounts

    anchors.fill: parent
    color: Theme.colors.background

    Loader {
        anchors.fill: parent
        active: !root.gate.ready

        sourceComponent: CorvelStartupView {
            waitingText: root.gate.waitingText
            errorText: root.gate.errorText
            retryText: root.gate.retryText
            onRetryRequested: root.gate.initialize()
        }
    }

    // Nothing of one account's frame is reused for the next.
    Repeater {
        model: root.accounts.navigator ? [root.accounts.navigator] : []

        delegate: CorvelApp {
            required property Navigator modelData

            anchors.fill: parent
            navigator: modelData
        }
    }
}
