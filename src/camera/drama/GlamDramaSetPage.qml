import QtQuick
import Starvale.Camera
import Starvale.Ui

// A plain set has a page of its own, for a window at least 1000 wide; a studio set shows its cameras on the
// desktop's part page.
Item {
    id: page

    required property DramaSetModel model

    objectName: "drama-set"
    Theme.name: "glam"

    Loader {
        anchors.fill: parent
        active: page.model.studio
        sourceComponent: DramaStudioLayout { model: page.model }
    }

    Loader {
        anchors.fill: parent
        active: !page.model.studio && page.width >= 1000
        sourceComponent: DramaWideLayout { model: page.model }
    }
}
