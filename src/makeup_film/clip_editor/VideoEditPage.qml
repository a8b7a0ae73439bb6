import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// The clip editor. With concept references, the camera-source section is the main column and the editor
// the side column; without them, one column.
GlamPage {
    id: page

    required property VideoEditModel model

    objectName: "video-edit"
    title: Lang.koEn("필름", "Film")
    mainOnLeft: true
    spacing: 14

    ScreenHost {
        visible: page.model.hasReferences
        Layout.fillWidth: true
        screen: page.model.cameraSection
    }
    Loader {
        active: !page.model.hasReferences
        visible: active
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: editor
    }

    side: page.model.hasReferences ? [ptzEntry, sideEditor] : []

    // The console's entry belongs to the side column, which only references give.
    ScreenHost { id: ptzEntry; visible: page.model.hasReferences; route: "ptz-entry-button"; Layout.fillWidth: true }
    Loader {
        id: sideEditor
        active: page.model.hasReferences
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: editor
    }

    Component {
        id: editor

        VideoEditForm { model: page.model }
    }
}
