import QtQuick
import Starvale.Ui

// A stage catalogue reference. A published one is drawn from the very bytes that are sent to the service.
ContentImage {
    stage: true
    loadingView: reference.startsWith("assets/") ? null : spinner

    Component {
        id: spinner

        Item {
            Spinner {
                anchors.centerIn: parent
                size: 20
            }
        }
    }
}
