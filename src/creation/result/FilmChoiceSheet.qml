import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// In Korean in every language.
// Fixed: the sheet shows its choices and note as written, in Korean
SheetFrame {
    id: sheet

    required property FilmChoiceModel model

    ListTile {
        objectName: "result-video-templates"
        iconName: "movie"
        title: "3개 템플릿 중 선택"
        onClicked: sheet.model.chooseTemplates()
    }

    ListTile {
        objectName: "result-video-makeup"
        iconName: "face"
        title: "메이크업 (글림라)"
        onClicked: sheet.model.chooseMakeup()
    }

    AppText {
        Layout.fillWidth: true
        leftPadding: 16
        text: "생성된 동영상은 서버에 하루 동안 보관됩니다."
        color: Theme.colors.mutedText
    }
}
