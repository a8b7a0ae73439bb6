import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The stage hero of the makeup studio: a packaged picture and fixed captions, no controls.
StageHeroFrame {
    id: hero

    property string image

    implicitHeight: width / 1.22
    badge: "GLIMRA  /  BEAUTY STUDIO"
    picture: ContentImage {
        reference: hero.image
        fit: PictureFit.Cover
        alignY: -0.25
        errorView: Item {}
    }

    AppText { text: "YOUR FIRST IDOL MOMENT"; color: Glam.lightGold; font.letterSpacing: 2; font.pixelSize: Theme.sizes.labelMedium }
    AppText { text: Lang.tr("나다운 룩,\n나만의 필름."); font.pixelSize: Theme.sizes.headlineMedium; font.weight: Font.Bold; color: Theme.colors.text }
    AppText { text: "MAKE UP  ·  FILM"; color: Theme.colors.mutedText; font.letterSpacing: 1.4 }
}
