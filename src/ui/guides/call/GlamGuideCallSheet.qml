import QtQuick
import QtQuick.Layouts
import Starvale.Ui

SheetFrame {
    id: sheet

    required property GuideCallModel model

    objectName: "glam-guide-call-sheet"
    maximumHeight: 0.82 * Window.height
    color: "#1A0B2E"
    radius: 18
    padding: 16
    spacing: 8
    Accessible.name: heading.text

    RowLayout {
        AppText {
            id: heading
            Layout.fillWidth: true
            text: Lang.koEn("안내 부르기", "Call a guide")
            color: "white"
            font.pixelSize: 16
            font.weight: Font.Black
        }

        FieldButton {
            objectName: "glam-guide-call-close"
            iconName: "close"
            textColor: "white"
            tooltip: Lang.koEn("닫기", "Close")
            onClicked: sheet.model.dismiss()
        }
    }

    GuideSpeechCard {
        objectName: "glam-guide-call-vevu"
        title: Lang.koEn("루미 · 이 화면 사용법", "Vevu · how to use this screen")
        lines: sheet.model.vevuLines
    }

    GuideSpeechCard {
        objectName: "glam-guide-call-vuv"
        character: GuideCharacter.Vuv
        title: Lang.koEn("리오 · 기능·기술", "Vuv · features and tech")
        lines: sheet.model.vuvLines
    }

    AppText { Layout.topMargin: 6; text: Lang.koEn("기능 지도", "Feature map"); color: "white"; font.weight: Font.Black }
    GlamFunctionMap { groups: sheet.model.groups }
}
