import QtQuick
import QtQuick.Layouts
import Starvale.Camera
import Starvale.Ui

// "나의 템플릿 영상": one finished film and the button that saves it.
// Fixed: the theater page shows its texts as written
GlamPage {
    id: page

    required property TemplateFilmResultModel model

    objectName: "template-film-result"
    title: "나의 템플릿 영상"

    AppText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: page.model.heading
        color: Glam.lightGold
        font.pixelSize: 20
        font.weight: Font.Black
        wrapMode: Text.Wrap
    }
    // The film stands upright: as wide as lets the whole of it, with the save button, fit the window.
    ScreenHost {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(parent.width, Math.max(280, (page.height - 260) * 9 / 16))
        screen: page.model.film
    }
    ScreenHost {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(parent.width, 560)
        screen: page.model.saveButton
    }
}
