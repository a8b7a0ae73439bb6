import QtQuick
import QtQuick.Layouts
import Starvale.QuickStudio
import Starvale.Ui

// The length, the way of directing and the description of a film made straight from one photo.
ColumnLayout {
    id: options

    required property QuickStudioModel model

    Layout.fillWidth: true
    spacing: 8

    AppText { text: Lang.tr("영상 길이"); font.weight: Font.Bold }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: [5, 8, 10, 12]
            CorvelChip {
                required property int modelData
                objectName: "quick-seconds-" + modelData
                text: modelData + Lang.tr("초")
                selected: options.model.seconds === modelData
                enabled: options.model.filmOptionsEnabled
                onClicked: options.model.setSeconds(modelData)
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8
        CorvelChip {
            objectName: "quick-film-director"
            text: Lang.tr("감독 카메라 워킹")
            selected: options.model.filmMode === "director"
            enabled: options.model.filmOptionsEnabled
            onClicked: options.model.setFilmMode("director")
        }
        CorvelChip {
            objectName: "quick-film-prompt"
            text: Lang.tr("이미지 + 설명")
            selected: options.model.filmMode === "prompt"
            enabled: options.model.filmOptionsEnabled
            onClicked: options.model.setFilmMode("prompt")
        }
    }
    CorvelTextArea {
        objectName: "quick-film-description"
        Layout.fillWidth: true
        visible: options.model.filmMode === "prompt"
        label: Lang.tr("원하는 움직임·배경·분위기")
        limit: 500
        minimumLines: 2
        text: options.model.prompt
        enabled: options.model.filmOptionsEnabled
        onTextEdited: options.model.setPrompt(text)
    }
    AppText {
        Layout.fillWidth: true
        text: Lang.tr("예상 비용은 서버가 확인한 뒤 제작 버튼에 표시됩니다.")
        color: Theme.colors.mutedText
        font.pixelSize: Theme.sizes.bodySmall
    }
}
