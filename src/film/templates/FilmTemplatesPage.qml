import QtQuick
import Starvale.Film
import Starvale.Ui

// The main shell's templates: the theater's template page.
ScreenHost {
    required property FilmTemplatesModel model

    objectName: "film-templates-page"
    screen: model.theater
}
