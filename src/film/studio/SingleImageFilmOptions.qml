import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The options of a film made from one still; it keeps no state of its own.
ColumnLayout {
    id: options

    property int seconds: 8
    property string filmMode: "director"
    property string description
    property bool enabled: true
    // The estimated cost line for `seconds`, which the caller's model words.
    property string costLine
    signal secondsChosen(int seconds)
    signal modeChosen(string mode)
    signal descriptionEdited(string text)

    spacing: 10

    CorvelDropdown {
        objectName: "single-film-seconds"
        label: Lang.tr("영상 길이")
        model: [5, 8, 10, 12].map(value => Lang.tr("%1초").arg(value))
        currentIndex: [5, 8, 10, 12].indexOf(options.seconds)
        enabled: options.enabled
        onActivated: index => options.secondsChosen([5, 8, 10, 12][index])
    }

    RowLayout {
        spacing: 6
        CorvelChip {
            objectName: "single-film-director"
            text: Lang.tr("감독 카메라 워킹")
            selected: options.filmMode === "director"
            enabled: options.enabled
            onClicked: options.modeChosen("director")
        }
        CorvelChip {
            objectName: "single-film-prompt"
            text: Lang.tr("이미지 + 설명")
            selected: options.filmMode === "prompt"
            enabled: options.enabled
            onClicked: options.modeChosen("prompt")
        }
    }

    CorvelTextArea {
        objectName: "single-film-description"
        visible: options.filmMode === "prompt"
        label: Lang.tr("원하는 움직임·배경·분위기")
        minimumLines: 3
        limit: 500
        enabled: options.enabled
        text: options.description
        onTextEdited: options.descriptionEdited(text)
    }

    AppText { text: options.costLine; color: Theme.colors.mutedText; Layout.fillWidth: true }
    AppText {
        text: Lang.tr("사진 한 장에서 부드럽게 움직인 뒤 마지막 포즈를 유지합니다. 정확한 자막은 생성 후 추가하세요.")
        color: Theme.colors.mutedText
        Layout.fillWidth: true
    }
}
