import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// The coaches of one training field, under its picture and the member's coaching preferences.
CorvelScaffold {
    id: page

    required property CoachPageModel model

    objectName: "coach-page"
    title: page.model.label
    // The hub that stands in for an unoffered field brings its own bar.
    barVisible: page.model.replacement === null
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScreenHost {
        anchors.fill: parent
        visible: page.model.replacement !== null
        screen: page.model.replacement
    }

    ScrollColumn {
        anchors.fill: parent
        visible: page.model.replacement === null
        maximumWidth: 1040
        padding: 28
        spacing: 14

        GridLayout {
            Layout.fillWidth: true
            columns: width > 760 ? 2 : 1
            columnSpacing: 24
            rowSpacing: 14

            FieldImageCard {
                Layout.preferredWidth: parent.columns > 1 ? 420 : parent.width
                Layout.alignment: Qt.AlignTop
                fieldId: page.model.field
                title: page.model.label
                image: page.model.picture
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 12

                GlamGoldText {
                    Layout.fillWidth: true
                    text: "MEET YOUR COACH"
                    size: Theme.sizes.headlineMedium
                }
                AppText {
                    text: "AI COACHES"
                    color: Glam.lilac
                    font.pixelSize: Theme.sizes.labelLarge
                    font.weight: Font.Bold
                    font.letterSpacing: 2
                }
                ScreenHost { Layout.fillWidth: true; screen: page.model.preferences }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: width > 720 ? 2 : 1
            columnSpacing: 14
            rowSpacing: 6

            Repeater {
                model: page.model.coaches

                CoachStaffRow {
                    required property var modelData

                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    profile: modelData
                    onClicked: page.model.openCoach(modelData.id)
                }
            }
        }
    }
}
