import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// One film template and its muted preview, or the theater's page for a main template.
Item {
    id: page

    required property FilmTemplatePageModel model

    objectName: "film-template-page"

    ScreenHost {
        anchors.fill: parent
        visible: page.model.theater !== null
        screen: page.model.theater
    }

    Loader {
        anchors.fill: parent
        active: page.model.theater === null
        sourceComponent: FilmTemplatePreview { model: page.model }
    }
}
