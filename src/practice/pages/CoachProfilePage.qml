import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// One coach: the profile card, the coach's lesson and the first look.
CorvelScaffold {
    id: page

    required property CoachProfileModel model

    objectName: "coach-profile"
    title: page.model.name
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 860
        padding: 28
        spacing: 16

        ScreenHost { Layout.fillWidth: true; screen: page.model.card }

        Flow {
            Layout.fillWidth: true
            spacing: 12

            CorvelButton {
                objectName: "coach-moves"
                visible: page.model.hasMoves
                role: CorvelActionRole.Navigation
                variant: ButtonVariant.Outlined
                iconName: "directions_run"
                text: "MOVES"
                onClicked: page.model.openMoves()
            }
            CorvelButton {
                objectName: "coach-first-look"
                role: CorvelActionRole.Navigation
                variant: ButtonVariant.Outlined
                iconName: "auto_awesome"
                text: "FIRST LOOK"
                onClicked: page.model.openFirstLook()
            }
        }
    }
}
