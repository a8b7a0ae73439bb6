import QtQuick
import Starvale.Film
import Starvale.Ui

// Three faces: the casting hub while no training field is known, the film screen, the AI task page.
Item {
    id: page

    required property CloudStudioModel model

    objectName: "cloud-studio"

    Loader {
        anchors.fill: parent
        active: page.model.face === "hub"
        sourceComponent: ScreenHost { route: "taste-survey-hub" }
    }

    Loader {
        anchors.fill: parent
        active: page.model.face === "film"
        sourceComponent: FilmScreen { model: page.model }
    }

    Loader {
        anchors.fill: parent
        active: page.model.face === "tasks"
        sourceComponent: TaskPage { model: page.model }
    }
}
