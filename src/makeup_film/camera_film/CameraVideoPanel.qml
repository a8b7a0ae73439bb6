import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// Fixed: its own texts are Korean in every language; only the step guides follow the language.
ColumnLayout {
    id: panel

    required property CameraVideoPanelModel model

    objectName: "camera-video-panel"
    visible: model.shown
    spacing: 10

    // "다음 단계" brings the header to the top of whatever scrolls the panel. The guide shows below it, so
    // the header stands where it stood.
    readonly property int reveals: model.reveals
    onRevealsChanged: revealHeader()

    function revealHeader() {
        for (let area = panel.parent; area; area = area.parent) {
            if (area.scrollTo !== undefined && area.contentItem !== undefined) {
                area.scrollTo(header.mapToItem(area.contentItem, 0, 0).y)
                return
            }
        }
    }

    AppText {
        id: header
        objectName: "camera-video-header"
        text: panel.model.header
        font.bold: true
        font.pixelSize: Theme.sizes.titleMedium
        color: Glam.lightGold
        Layout.fillWidth: true
    }

    VevuStepGuide {
        visible: panel.model.showNextGuide
        stepId: "camera-video-next"
        koreanText: "다음 촬영을 준비해 볼까요? 동작과 길이를 선택한 뒤 ‘동영상 만들기’를 눌러 주세요. 완성된 영상은 아래에 그대로 있어요."
        englishText: "Ready for another shoot? Choose the motion and length, then tap Create video. Your completed videos remain below."
    }

    Flow {
        spacing: 8
        Layout.fillWidth: true

        Repeater {
            model: panel.model.motions

            CorvelChip {
                required property var modelData

                objectName: "camera-video-motion-" + modelData.id
                text: modelData.label
                reserveSpace: false
                selected: panel.model.motion === modelData.id
                enabled: !panel.model.busy
                onClicked: panel.model.chooseMotion(modelData.id)
            }
        }
    }

    CorvelButton {
        objectName: "camera-video-reference"
        visible: panel.model.motion === "cover"
        text: panel.model.referenceChosen ? "동작 영상 선택됨" : "따라 할 동작 영상 선택"
        iconName: "video_library"
        variant: ButtonVariant.Outlined
        enabled: !panel.model.busy
        Layout.fillWidth: true
        onClicked: panel.model.pickMotion()
    }

    RowLayout {
        spacing: 8
        Layout.fillWidth: true

        Repeater {
            model: [10, 15]

            CorvelChip {
                required property int modelData

                objectName: "camera-video-seconds-" + modelData
                text: modelData + "초"
                reserveSpace: false
                selected: panel.model.seconds === modelData
                enabled: !panel.model.busy
                onClicked: panel.model.chooseSeconds(modelData)
            }
        }
        Item { Layout.fillWidth: true }
    }

    CorvelDropdown {
        id: engines
        objectName: "camera-video-engine"
        label: "영상 엔진"
        model: panel.model.engines
        textRole: "label"
        currentIndex: panel.model.engineIndex
        enabled: !panel.model.busy
        Layout.fillWidth: true
        onActivated: index => panel.model.chooseEngine(panel.model.engines[index].id)

        delegate: PopupMenuItem {
            required property int index
            required property var modelData

            objectName: "camera-video-engine-" + modelData.id
            width: ListView.view.width
            text: modelData.label
            enabled: modelData.enabled
            checked: engines.currentIndex === index
            highlighted: engines.highlightedIndex === index
        }
    }

    AppText {
        objectName: "camera-video-status"
        text: panel.model.status
        color: Theme.colors.mutedText
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    CorvelButton {
        objectName: "camera-video-shoot"
        text: panel.model.busy ? "촬영 요청 중…" : "동영상 만들기"
        iconName: "movie"
        busy: panel.model.busy
        enabled: panel.model.canShoot
        Layout.fillWidth: true
        onClicked: panel.model.shoot()
    }

    Repeater {
        model: panel.model.films

        ColumnLayout {
            id: film

            required property var row
            // For whoever reads the screen, as the checks of lost answers do.
            readonly property string filmState: row.state

            objectName: "camera-film-row-" + row.key
            spacing: 6
            Layout.fillWidth: true

            Divider {}
            AppText {
                objectName: "camera-film-line-" + film.row.key
                text: film.row.line
                font.bold: true
                Layout.fillWidth: true
            }
            ScreenHost {
                visible: film.row.kind === "video"
                screen: film.row.view ?? null
                Layout.fillWidth: true
            }
            ScreenHost {
                visible: film.row.kind === "video"
                screen: film.row.actions ?? null
                Layout.fillWidth: true
            }
            AppText {
                visible: film.row.kind === "failed"
                text: "루미 · 촬영을 완료하지 못했어요."
                color: Theme.colors.mutedText
                Layout.fillWidth: true
            }
            ProgressLine {
                visible: film.row.kind === "pending"
                Layout.fillWidth: true
            }
            CorvelButton {
                objectName: "camera-film-recover-" + film.row.key
                visible: film.row.kind === "pending" || film.row.kind === "attention"
                text: "촬영 상태 확인"
                variant: ButtonVariant.Text
                enabled: !panel.model.busy
                onClicked: panel.model.recover(film.row.key)
            }
        }
    }
}
