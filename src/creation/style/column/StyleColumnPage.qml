import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// Photo Select as one column: pick, review, confirm.
GlamBackdrop {
    id: page

    required property StyleEntryModel model
    readonly property StyleColumn column: model.column

    Theme.name: "glam"

    StyleColumnBar { id: bar; model: page.model }

    ScrollColumn {
        id: list
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: actions.top }
        maximumWidth: 620
        horizontalPadding: 10
        topPadding: 4
        bottomPadding: 8
        spacing: 8

        AppText {
            Layout.fillWidth: true
            text: page.column.title
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizes.headlineMedium
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
        }

        StylePhotoRow { model: page.model }

        RowLayout {
            visible: page.model.offersSignIn

            AppText { Layout.fillWidth: true; text: page.model.message }

            CorvelButton {
                objectName: "selection-login"
                variant: ButtonVariant.Text
                text: "로그인" // Fixed: the sign-in button keeps its label in every language
                enabled: page.model.canSignIn
                onClicked: page.model.loginAndContinue()
            }
        }

        VevuStepGuide {
            visible: stepId !== ""
            stepId: page.column.step.id ?? ""
            koreanText: page.column.step.korean ?? ""
            englishText: page.column.step.english ?? ""
        }

        BasicCharacterGuide {
            screenId: "style-selection"
            character: GuideCharacter.Vuv
            announceNew: true
            message: page.column.problem
        }

        StyleImagePager { model: page.model; visible: !page.column.reviewMode; Layout.fillWidth: true }

        Loader {
            Layout.fillWidth: true
            active: page.column.reviewMode
            visible: active
            sourceComponent: StyleReview { model: page.model }
        }
    }

    StyleActionBar { id: actions; model: page.model; anchors.bottom: parent.bottom; width: parent.width }

    Connections {
        target: page.column

        function onScrollToTopRequested() { list.scrollTo(0) }
    }
}
