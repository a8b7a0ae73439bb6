import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

// One camera's still of the member, made into a short film.
GlamPage {
    id: page

    required property DramaFilmModel model

    objectName: "drama-film-page"
    title: "DRAMA FILM"

    GlamHeadline {
        Layout.fillWidth: true
        badge: page.model.badge
        title: Lang.koEn("이 컷으로 영상 만들기", "Film this shot")
        subtitle: page.model.subtitle
    }

    ScreenHost { screen: page.model.panel; Layout.fillWidth: true }
}
