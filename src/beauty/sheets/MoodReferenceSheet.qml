import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// A mood's packaged picture, for reference, with its note as written in every language.
SheetFrame {
    id: sheet

    required property BeautyMoodReferenceModel model

    objectName: "beauty-mood-reference"
    title: sheet.model.title
    maximumHeight: Window.height > 0 ? Window.height * 0.9 : 700
    onDismissRequested: sheet.model.dismiss()

    ContentImage {
        Layout.fillWidth: true
        Layout.preferredHeight: (Window.height > 0 ? Window.height : 800) * 0.44
        reference: sheet.model.image
        fit: PictureFit.Contain
        radius: 16
    }
    AppText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "분위기 참고용 이미지입니다. 내 사진과 선택한 분위기로 나만의 룩을 만들어요." // Fixed: the sheet's note reads as written
        color: Theme.colors.mutedText
    }
    BeautyActionBar {
        Layout.fillWidth: true
        label: QT_TR_NOOP("다른 분위기도 보기")
        onPressed: sheet.model.dismiss()
    }
}
