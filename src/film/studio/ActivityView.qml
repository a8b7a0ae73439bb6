import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// Fixed: a piece of the film screen, whose texts are Korean in every language.
ColumnLayout {
    id: view

    required property CloudStudioModel model

    spacing: 6

    ProgressLine {}
    AppText { objectName: "film-activity"; text: view.model.activityLine; Layout.fillWidth: true }
    AppText { text: "응답을 기다리고 있습니다. 중복 요청은 보내지 않습니다."; color: Theme.colors.mutedText; Layout.fillWidth: true }
}
