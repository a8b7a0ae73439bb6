import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.App
import Starvale.Ui

MySectionPage {
    id: page

    required property MySavedModel model

    title: QT_TR_NOOP("저장한 영상 · 코칭 기록")

    component Heading: AppText {
        Layout.fillWidth: true
        font.pixelSize: Theme.sizes.headlineSmall
        font.weight: Font.Bold
    }

    Heading { text: Lang.tr("저장한 영상") }

    AppText {
        objectName: "my-saved-summary"
        Layout.bottomMargin: 14
        text: page.model.summary
        color: Theme.colors.mutedText
    }

    Loader {
        Layout.fillWidth: true
        visible: active
        active: page.model.takes.count === 0

        sourceComponent: BasicCharacterGuide {
            screenId: "my-empty"
            message: QT_TR_NOOP("아직 저장한 영상이 없습니다. PLAY STUDIO에서 첫 촬영을 시작해 보세요.")
            announceNew: true
        }
    }

    Repeater {
        model: page.model.takes

        MyTakeCard { saved: page.model }
    }

    Heading {
        Layout.topMargin: 16
        Layout.bottomMargin: 14
        visible: page.model.reviews.count > 0
        text: Lang.tr("코칭 기록")
    }

    Repeater {
        model: page.model.reviews

        MyReviewCard { saved: page.model }
    }
}
