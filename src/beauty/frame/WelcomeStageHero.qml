import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The stage hero of the welcome page: any stage picture, whole, with the makeup and film links.
StageHeroFrame {
    id: hero

    property string image
    signal makeupClicked
    signal filmClicked
    readonly property real windowHeight: Window.height > 0 ? Window.height : 800

    implicitHeight: Math.min(390, Math.max(260, windowHeight * 0.48))
    badge: "MAKE UP / FILM"
    picture: IdolStageImage {
        reference: hero.image
        fit: PictureFit.Contain
        errorView: Item {}
    }

    AppText { text: "MY LOOK. MY FILM."; font.pixelSize: Theme.sizes.headlineSmall; font.weight: Font.Bold; color: Theme.colors.text }
    BeautyStudioLinks { Layout.fillWidth: true; onMakeupClicked: hero.makeupClicked(); onFilmClicked: hero.filmClicked() }
}
