import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// Asks a guest's age before the first look.
SheetFrame {
    id: sheet

    required property BeautyAgeSheetModel model

    objectName: "beauty-age-sheet"
    title: "YOUR FIRST LOOK"
    onDismissRequested: sheet.model.dismiss()

    AppText {
        Layout.fillWidth: true
        text: Lang.tr("시작하기 전에 나이를 확인합니다.")
        font.pixelSize: Theme.sizes.titleLarge
        font.weight: Font.Bold
    }
    AppText {
        Layout.fillWidth: true
        text: Lang.tr("서비스 대상은 만 13세 이상입니다. 만 13세는 보호자 사전 동의가 필요합니다.")
        color: Theme.colors.mutedText
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        CorvelButton {
            objectName: "age-start"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            role: CorvelActionRole.Guide
            text: "START"
            onClicked: sheet.model.answer(true)
        }
        CorvelButton {
            objectName: "age-preview"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            variant: ButtonVariant.Outlined
            role: CorvelActionRole.Navigation
            text: "EXPLORE"
            onClicked: sheet.model.answer(false)
        }
    }
}
