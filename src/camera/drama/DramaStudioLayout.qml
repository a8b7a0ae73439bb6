import QtQuick
import Starvale.Camera
import Starvale.Desktop
import Starvale.Ui

// A studio set on the desktop's part page, with the director's controls in its side panel.
PcFrame16x9 {
    id: layout

    required property DramaSetModel model

    title: layout.model.title
    actions: LanguageAction {}
    sideWidth: 470

    body: PcPartFrame16x9 {
        anchors.fill: parent
        anchors.margins: 24
        model: layout.model.part
        sideExtra: DramaControls { width: parent.width; model: layout.model; studio: true }
    }
}
