import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// The practice scene of a saved session: the scene, the coach, and every take with its review.
CorvelScaffold {
    id: page

    required property CoachingFlowModel model

    component Line: AppText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
    }

    objectName: "coaching-flow"
    title: model.replacement !== null ? Lang.koEn("기존 기록", "Existing record") : model.barTitle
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
        maximumWidth: 860
        padding: 28
        spacing: 16

        GlamHoloPanel {
            seed: 17

            ColumnLayout {
                width: parent.width
                spacing: 8

                GlamGoldText {
                    objectName: "coaching-flow-scene"
                    Layout.fillWidth: true
                    text: page.model.sceneTitle
                    size: Theme.sizes.headlineMedium
                    maxLines: 2
                }
                Line {
                    visible: text !== ""
                    text: page.model.coachName
                    color: Glam.lilac
                    font.pixelSize: Theme.sizes.titleMedium
                }
                Line {
                    visible: text !== ""
                    text: page.model.reference
                    color: Glam.muted
                }
                Line {
                    visible: text !== ""
                    text: page.model.challenge
                    font.pixelSize: Theme.sizes.bodyLarge
                }
                Repeater {
                    model: page.model.focus
                    delegate: Line { required property string modelData; text: "• " + modelData }
                }
            }
        }

        BasicCharacterGuide {
            visible: page.model.showsShootGuide
            screenId: "coaching-shoot"
            character: GuideCharacter.Vuv
            message: QT_TR_NOOP("원하는 분위기로 짧은 장면을 찍어 보세요. 촬영한 영상을 가져오셔도 됩니다.")
        }

        Flow {
            Layout.fillWidth: true
            spacing: 12

            CorvelButton {
                objectName: "coaching-flow-record"
                role: CorvelActionRole.Navigation
                iconName: "photo_camera"
                text: Lang.koEn("촬영·영상 가져오기로 코칭 시작", "RECORD / IMPORT FOR COACHING")
                onClicked: page.model.record()
            }

            CorvelButton {
                objectName: "coaching-flow-change-scene"
                visible: page.model.canChangeScene
                variant: ButtonVariant.Text
                text: Lang.koEn("연습 장면 바꾸기", "Change practice scene")
                onClicked: page.model.changeScene()
            }
        }

        ExpansionTile {
            objectName: "coaching-flow-coach"
            Layout.fillWidth: true
            visible: page.model.profile !== null
            iconName: "hub"
            title: Lang.koEn("내 코치 · 프로필과 연결", "MY COACH · PROFILE & CONNECTION")
            contentSpacing: 12

            ScreenHost { Layout.fillWidth: true; screen: page.model.profile }
            ScreenHost { Layout.fillWidth: true; screen: page.model.status }
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: page.model.takes.length > 0
            text: "MY TAKES"
            color: Glam.lightGold
            font.pixelSize: Theme.sizes.titleLarge
            font.weight: Font.Bold
        }

        Repeater {
            model: page.model.takes

            GlamRimCard {
                id: take

                required property var modelData

                objectName: "coaching-flow-" + modelData.key
                padding: 18

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    GlamGoldText {
                        Layout.fillWidth: true
                        text: take.modelData.title
                        size: Theme.sizes.titleLarge
                    }

                    Flow {
                        Layout.fillWidth: true
                        spacing: 8

                        CorvelButton {
                            objectName: "take-play-" + take.modelData.key
                            variant: ButtonVariant.Outlined
                            iconName: "play_arrow"
                            text: "PLAY ORIGINAL"
                            onClicked: page.model.playTake(take.modelData.key)
                        }
                        CorvelButton {
                            objectName: "take-review-" + take.modelData.key
                            role: CorvelActionRole.Guide
                            iconName: "chat"
                            text: Lang.koEn("이 영상으로 코칭 받기", "GET COACHING ON THIS TAKE")
                            onClicked: page.model.reviewTake(take.modelData.key, false)
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: take.modelData.reviewed === true
                        spacing: 6

                        Line {
                            objectName: "take-summary-" + take.modelData.key
                            visible: text !== ""
                            text: take.modelData.summary ?? ""
                        }
                        Repeater {
                            model: take.modelData.nextSteps ?? []
                            delegate: Line { required property string modelData; text: "• " + modelData }
                        }
                        Line {
                            text: Lang.tr("이 장면의 분위기를 내 모습으로 만들어 볼까요?")
                            color: Glam.lightGold
                        }
                        CorvelButton {
                            objectName: "take-film-" + take.modelData.key
                            role: CorvelActionRole.Generate
                            iconName: "movie"
                            text: "CREATE FILM"
                            enabled: take.modelData.canFilm === true
                            onClicked: page.model.reviewTake(take.modelData.key, true)
                        }
                    }
                }
            }
        }
    }
}
