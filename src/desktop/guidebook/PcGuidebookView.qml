import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcFit {
    id: view

    required property PcGuidebookModel model

    objectName: "pc-guidebook-view"

    PcGuidebook16x9 {
        anchors.fill: parent
        book: view.model
        onGo: id => view.model.guideGo(id)
    }
}
