import QtQuick
import Starvale.Ui

DialogFrame {
    id: root

    required property ConfirmModel model

    objectName: "confirm-dialog"
    title: model.title
    text: model.text
    actions: [
        CorvelButton {
            objectName: "confirm-no"
            visible: root.model.cancelLabel !== ""
            text: root.model.cancelLabel
            role: CorvelActionRole.Navigation
            onClicked: root.model.answer(false)
        },
        CorvelButton {
            objectName: "confirm-yes"
            text: root.model.confirmLabel
            role: CorvelActionRole.Guide
            onClicked: root.model.answer(true)
        }
    ]
}
