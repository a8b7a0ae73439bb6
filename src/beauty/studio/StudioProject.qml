import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// One makeup project as the service reports it: the before and after, the film, or each result.
CorvelScaffold {
    id: studioScreen

    required property BeautyStudioModel model

    objectName: "beauty-studio-project"
    title: Lang.tr("나의 메이크업 필름")
    Theme.name: "beauty"

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 820
        spacing: 16

        BasicCharacterGuide {
            Layout.fillWidth: true
            screenId: "makeup-record"
            message: studioScreen.model.projectGuide
        }

        AppText {
            objectName: "beauty-project-message"
            Layout.fillWidth: true
            visible: text !== ""
            text: studioScreen.model.message
            color: Theme.colors.mutedText
            horizontalAlignment: Text.AlignHCenter
        }

        ScreenHost {
            Layout.fillWidth: true
            Layout.preferredHeight: 420
            visible: studioScreen.model.comparison !== null
            screen: studioScreen.model.comparison
        }

        Repeater {
            model: studioScreen.model.results
            ScreenHost {
                required property var modelData
                Layout.fillWidth: true
                screen: modelData
            }
        }

        AppText {
            Layout.fillWidth: true
            visible: studioScreen.model.resultsNeedCheck
            text: Lang.tr("결과 확인 필요")
            horizontalAlignment: Text.AlignHCenter
            color: Glam.lightGold
        }
    }
}
