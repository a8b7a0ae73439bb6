import QtQuick
import QtQuick.Layouts
import Starvale.QuickStudio
import Starvale.Ui

// Which film a first result becomes.
// Fixed: in Korean in every language, as the rest of the studio.
SheetFrame {
    id: sheet

    required property ResultFilmSheetModel model

    objectName: "quick-result-film"
    spacing: 4

    ListTile {
        interactive: false
        iconName: "movie_filter"
        iconColor: Theme.colors.primary
        title: "선택한 결과로 영상 준비"
        subtitle: "영상 종류·길이·비용 확인 후에만 제작합니다."
        font.weight: Font.DemiBold
    }

    ListTile {
        objectName: "quick-result-film-makeup"
        enabled: false
        iconName: "face_retouching_natural"
        title: "메이크업 과정 영상"
        subtitle: "전용 엔진·견적 확인 중"
    }

    Repeater {
        model: sheet.model.templates

        ListTile {
            required property var modelData

            objectName: "quick-result-film-" + modelData.id
            iconName: "theaters"
            title: modelData.title
            trailingIconName: "chevron_right"
            onClicked: sheet.model.choose(modelData.id)
        }
    }
}
