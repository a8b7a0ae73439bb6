import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// One dance lesson: its numbered steps, music practice and the shoot.
CorvelScaffold {
    id: page

    required property DanceLessonModel model

    objectName: "dance-lesson"
    title: page.model.title
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 860
        padding: 28
        spacing: 14

        GlamHoloPanel {
            seed: 31

            ColumnLayout {
                width: parent.width
                spacing: 10

                Icon { name: "directions_run"; size: 56; color: Glam.lightGold }
                GlamGoldText {
                    objectName: "dance-lesson-heading"
                    Layout.fillWidth: true
                    text: page.model.heading
                    size: Theme.sizes.headlineMedium
                    maxLines: 2
                }
                AppText {
                    Layout.fillWidth: true
                    text: Lang.tr("천천히 익힌 뒤, 같은 구간을 두 번 촬영해 비교하세요.")
                    color: Theme.colors.text
                    font.pixelSize: Theme.sizes.bodyLarge
                    wrapMode: Text.Wrap
                }
            }
        }

        Repeater {
            model: page.model.steps

            GlamRimCard {
                id: step

                required property int index
                required property string modelData

                objectName: "dance-step-" + (index + 1)
                padding: 18

                AppText {
                    width: parent.width
                    text: step.modelData
                    color: Theme.colors.text
                    font.pixelSize: Theme.sizes.titleMedium
                    wrapMode: Text.Wrap
                }
            }
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: Lang.tr("각 동작의 순서와 시작·끝 자세를 확인하며 연습하세요. 전신이 프레임에 들어오는지 점검한 뒤 촬영합니다.")
            color: Glam.muted
            wrapMode: Text.Wrap
        }

        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 12

            CorvelButton {
                objectName: "dance-music"
                role: CorvelActionRole.Navigation
                variant: ButtonVariant.Outlined
                iconName: "music_note"
                text: Lang.tr("음원과 함께 연습")
                onClicked: page.model.practiseWithMusic()
            }
            CorvelButton {
                objectName: "dance-shoot"
                role: CorvelActionRole.Navigation
                iconName: "videocam"
                text: Lang.tr("연습 영상 촬영")
                onClicked: page.model.shoot()
            }
        }
    }
}
