import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// One mood's picture, and what the member may do with it. The opener closes it before acting.
SheetFrame {
    id: sheet

    required property BeautyMoodSheetModel model
    readonly property real available: Window.height > 0 ? Window.height * 0.9 : 700

    title: sheet.model.title
    maximumHeight: available
    onDismissRequested: sheet.model.dismiss()

    IdolStageImage {
        objectName: "beauty-mood-image"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(420, Math.max(140, sheet.available - 60 - 260))
        reference: sheet.model.image
        fit: PictureFit.Contain
        radius: 16
    }
    AppText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Lang.koEn("내 사진으로 분위기를 만들거나, 이 이미지를 영상으로 이어보세요.",
                        "Create your look with your photo, or turn this image into a film.")
        color: Theme.colors.mutedText
    }
    CorvelButton {
        objectName: "beauty-mood-make-image"
        Layout.fillWidth: true
        visible: sheet.model.offersImage
        role: CorvelActionRole.Generate
        text: Lang.koEn("내 사진으로 룩 만들기", "Create my look")
        onClicked: sheet.model.chooseImage()
    }
    CorvelButton {
        objectName: "beauty-mood-make-film"
        Layout.fillWidth: true
        visible: sheet.model.offersFilm
        variant: ButtonVariant.Outlined
        role: CorvelActionRole.Guide
        text: Lang.koEn("이 이미지로 영상 만들기", "Turn this image into a film")
        onClicked: sheet.model.chooseFilm()
    }
    CorvelButton {
        objectName: "beauty-mood-close"
        Layout.fillWidth: true
        variant: ButtonVariant.Outlined
        role: CorvelActionRole.Navigation
        text: Lang.koEn("갤러리로 돌아가기", "Back to gallery")
        onClicked: sheet.model.dismiss()
    }
}
