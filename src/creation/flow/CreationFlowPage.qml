import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// The creation wizard: one stage at a time, with its guide, notes, content and footer.
GlamPage {
    id: page

    required property CreationFlowModel model

    title: TextScale.exceeds(20, 30) ? model.shortTitle : model.title
    actions: [LanguageAction {}]
    mainKey: "flow-stage-" + model.stage
    spacing: 14

    BasicCharacterGuide {
        visible: !page.model.sameOwner
        screenId: "creation-account"
        message: QT_TR_NOOP("계정이 바뀌었습니다. 현재 계정에서 제작을 다시 열어 주세요.")
    }

    ColumnLayout {
        id: stageList

        Layout.fillWidth: true
        visible: page.model.sameOwner
        spacing: 14

        ScreenHost {
            Layout.alignment: Qt.AlignRight
            enabled: !page.model.busy
            screen: page.model.selectionButton
        }

        CorvelPageGuide {
            Layout.fillWidth: true
            visible: page.model.pageGuide.pageKey !== undefined
            pageKey: page.model.pageGuide.pageKey ?? "creative-taste"
            speaker: page.model.pageGuide.partner ? CorvelGuideSpeaker.Partner : CorvelGuideSpeaker.Vevu
            koreanText: page.model.pageGuide.korean ?? ""
            englishText: page.model.pageGuide.english ?? ""
        }

        BasicCharacterGuide {
            Layout.fillWidth: true
            screenId: "creation-flow-error"
            announceNew: true
            message: page.model.problems
        }

        Repeater {
            model: page.model.notes

            AppText {
                required property string modelData
                Layout.fillWidth: true
                text: Lang.tr(modelData)
                color: Glam.lilac
                font.pixelSize: Theme.sizes.bodyLarge
            }
        }

        Loader {
            Layout.fillWidth: true
            sourceComponent: {
                switch (page.model.stage) {
                case "preview": return preview
                case "coach": return coach
                case "advice": return advice
                case "styles": return styles
                case "photo":
                case "prepare": return photo
                default: return taste
                }
            }
        }

        FlowFooter { Layout.fillWidth: true; model: page.model }

        ProgressLine { Layout.fillWidth: true; visible: page.model.busy }
    }

    Component {
        id: preview

        Item {
            implicitHeight: sixScenes.implicitHeight

            FirstImagePreview {
                id: sixScenes
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 760)
                samples: page.model.firstImageSamples
                onChosen: page.model.move("taste")
            }
        }
    }
    Component { id: taste; FlowTasteStage { model: page.model } }
    Component { id: coach; FlowCoachStage { model: page.model } }
    Component { id: advice; FlowAdviceStage { model: page.model } }
    Component { id: styles; FlowStylesStage { model: page.model } }
    Component { id: photo; FlowPhotoStage { model: page.model } }

    // Each move shows the taste stage where it was left, and every other stage from its top.
    readonly property int shownStage: model.stageShown
    property bool restoring: model.stage === "taste" && model.tasteScroll > 0

    onShownStageChanged: controller.scrollTo(model.stage === "taste" ? model.tasteScroll : 0)

    Connections {
        target: page.controller

        function onContentYChanged() {
            if (!page.restoring)
                page.model.rememberTasteScroll(page.controller.contentY)
        }

        function onContentHeightChanged() {
            if (!page.restoring || page.controller.contentHeight < page.model.tasteScroll + page.controller.height)
                return
            page.restoring = false
            page.controller.scrollTo(page.model.tasteScroll)
        }
    }
}
