import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

// "나의 템플릿 영상": one finished film and the button that saves it.
GlamPage {
    id: page

    required property TemplateFilmResultModel model

    objectName: "template-film-result"
    title: "나의 템플릿 영상"

    AppText {
        Layout.fillWidth: true
        text: page.model.heading
        color: Glam.lightGold
        font.pixelSize: 20
        font.weight: Font.Black
        wrapMode: Text.Wrap
    }
    ScreenHost {
        Layout.fillWidth: true
        screen: page.model.film
    }
    ScreenHost {
        Layout.fillWidth: true
        screen: page.model.saveButton
    }
}
