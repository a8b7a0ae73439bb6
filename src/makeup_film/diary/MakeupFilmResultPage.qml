import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// One finished film: Vevu's hint, the way to another concept, the film itself and its save button.
Item {
    id: page

    required property MakeupFilmResultModel model

    objectName: "makeup-film-result"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent; anchors.topMargin: bar.height }

    GlamAppBar {
        id: bar
        title: Lang.tr("메이크업 다이어리")
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        maximumWidth: 1180
        padding: 28
        spacing: 16

        VevuStepGuide {
            stepId: "makeup-film-result"
            koreanText: "영상을 불러오면 아래 플레이어에서 재생해 보세요. 왼쪽 위 뒤로 가기를 누르면 필름의 장면 목록으로 돌아가요."
            englishText: "When the film loads, use the player below to watch it. Tap Back at the top left to return to the shot list."
        }

        // The film beside its actions, so that saving stays in view however tall the film is.
        RowLayout {
            Layout.fillWidth: true
            spacing: 28

            ScreenHost {
                Layout.alignment: Qt.AlignTop
                // A diary film stands upright: as wide as lets the whole of it, controls and all, fit the window.
                Layout.preferredWidth: Math.min(560, parent.width * 0.55,
                                                Math.max(280, (page.height - bar.height - 150) * 9 / 16))
                screen: page.model.film
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                spacing: 14

                AppText {
                    Layout.fillWidth: true
                    text: "MAKEUP DIARY"
                    color: Glam.lightGold
                    font.pixelSize: Theme.sizes.titleLarge
                    font.weight: Font.Bold
                }

                ScreenHost {
                    Layout.fillWidth: true
                    screen: page.model.saveButton
                }

                CorvelButton {
                    objectName: "film-result-new-concept"
                    Layout.fillWidth: true
                    visible: page.model.offersNewConcept
                    variant: ButtonVariant.Outlined
                    iconName: "auto_awesome"
                    text: Lang.koEn("다른 콘셉트로 만들기", "Create another concept")
                    onClicked: page.model.newConcept()
                }
            }
        }
    }
}
