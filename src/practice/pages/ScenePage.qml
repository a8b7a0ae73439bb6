import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// One short film as a scene to act out: brief, storyboard, script, shot list and the way to the shoot.
CorvelScaffold {
    id: page

    required property ScenePageModel model

    component Heading: AppText {
        Layout.fillWidth: true
        Layout.topMargin: 10
        color: Glam.lightGold
        font.pixelSize: Theme.sizes.titleLarge
        font.weight: Font.Bold
        font.letterSpacing: 2
    }

    objectName: "scene-page"
    title: page.model.title
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 860
        padding: 28
        spacing: 14

        GlamHoloPanel {
            seed: 11

            ColumnLayout {
                width: parent.width
                spacing: 10

                GlamGoldText {
                    objectName: "scene-brief"
                    Layout.fillWidth: true
                    text: page.model.brief
                    size: Theme.sizes.headlineSmall
                    maxLines: 3
                }
                AppText {
                    Layout.fillWidth: true
                    text: page.model.task
                    color: Theme.colors.text
                    font.pixelSize: Theme.sizes.bodyLarge
                    wrapMode: Text.Wrap
                }
                CorvelButton {
                    objectName: "scene-storyboard"
                    Layout.topMargin: 6
                    role: CorvelActionRole.Navigation
                    variant: ButtonVariant.Elevated
                    text: Lang.tr("▶ 스토리보드 보기")
                    onClicked: page.model.playStoryboard()
                }
            }
        }

        Heading { text: "SCRIPT" }
        Repeater {
            model: page.model.lines

            GlamRimCard {
                id: line

                required property int index
                required property string modelData

                objectName: "scene-line-" + index
                padding: 20

                AppText {
                    width: parent.width
                    text: "“" + line.modelData + "”"
                    color: Theme.colors.text
                    font.pixelSize: Theme.sizes.titleLarge
                    wrapMode: Text.Wrap
                }
            }
        }

        Heading { text: "SHOT LIST" }
        Repeater {
            model: page.model.shots

            RowLayout {
                id: shot

                required property int index
                required property string modelData

                Layout.fillWidth: true
                spacing: 12

                Icon {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 1
                    name: "movie"
                    size: 22
                    color: Glam.lilac
                }
                AppText {
                    Layout.fillWidth: true
                    text: shot.modelData
                    color: Theme.colors.text
                    font.pixelSize: Theme.sizes.bodyLarge
                    wrapMode: Text.Wrap
                }
            }
        }

        CorvelButton {
            objectName: "scene-shoot"
            Layout.topMargin: 12
            role: CorvelActionRole.Navigation
            iconName: "videocam"
            text: Lang.tr("이 장면 촬영하기")
            onClicked: page.model.shoot()
        }
    }
}
