import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// MY DEBUT: the finished photo on the monitor, and beside it the steps that lead to it.
PcFrame16x9 {
    id: page

    required property TasteEntryModel model

    objectName: "taste-entry"
    title: "DEBUT PHOTO"
    body: ScaledCanvas {
        id: canvas
        anchors.fill: parent

        GlamRimCard {
            id: monitor
            width: parent.width - side.columnWidth - Math.round(34 * canvas.u)
            height: parent.height
            radius: 24 * canvas.u
            strong: true
            padding: Math.round(16 * canvas.u)
            decoration: GlamDust { anchors.fill: parent; seed: 8 }

            ScreenHost {
                objectName: "taste-result-picture"
                anchors.fill: parent
                visible: page.model.picture !== null
                screen: page.model.picture
            }

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width * 0.6
                visible: page.model.picture === null
                spacing: Math.round(18 * canvas.u)

                GlamOrb { Layout.alignment: Qt.AlignHCenter; iconName: "auto_awesome"; size: Math.round(96 * canvas.u); gold: true }
                AppText {
                    objectName: "taste-placeholder"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Lang.koEn("완성된 화보가 여기에 나옵니다", "Your finished photo appears here")
                    color: Glam.lilac
                    font.pixelSize: Theme.sizes.text(26)
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                }
            }
        }

        ScrollColumn {
            id: side

            // The scrolling area reaches past the column on both sides, so that it does not cut the glow of the
            // panels and buttons inside it.
            readonly property real glowRoom: 32

            x: parent.width - Math.round(566 * canvas.u) - glowRoom
            width: Math.round(566 * canvas.u) + 2 * glowRoom
            height: parent.height
            padding: 0
            leftPadding: glowRoom
            rightPadding: glowRoom + Math.round(6 * canvas.u)
            spacing: Math.round(16 * canvas.u)

            GlamHeadline {
                Layout.fillWidth: true
                badge: "♡ STEP 01 · MY DEBUT"
                title: Lang.koEn("사진 한 장이면\n데뷔 준비 끝", "One photo.\nDebut ready.")
                subtitle: Lang.koEn("내 얼굴 그대로, 아이돌 화보 완성", "Your own face, as an idol photo shoot")
                size: 40
            }

            GlamHoloPanel {
                Layout.fillWidth: true
                seed: 12
                padding: Math.round(18 * canvas.u)

                ColumnLayout {
                    width: parent.width
                    spacing: Math.round(12 * canvas.u)

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Math.round(14 * canvas.u)

                        GlamOrb {
                            visible: page.model.selectedCount === 0
                            iconName: "add"
                            size: Math.round(52 * canvas.u)
                        }
                        AppText {
                            objectName: "taste-selection-count"
                            Layout.fillWidth: true
                            text: page.model.selectedCount === 0
                                  ? Lang.koEn("내 사진 고르기", "Choose my photo")
                                  : page.model.selectedCount + Lang.koEn("장 선택됨", " selected")
                            font.pixelSize: Theme.sizes.text(20)
                            font.weight: Font.Bold
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Math.round(8 * canvas.u)

                        Repeater {
                            model: [Lang.koEn("정면", "Face forward"), Lang.koEn("밝은 곳", "Good light"),
                                    Lang.koEn("혼자", "Just you")]

                            GlamBadge { required property string modelData; text: modelData }
                        }
                    }

                    ScreenHost {
                        objectName: "taste-reference-selection"
                        Layout.fillWidth: true
                        screen: page.model.referenceSelection
                    }
                }
            }

            VevuStepGuide {
                visible: page.model.guideKind === "step"
                stepId: page.model.guideKey
                koreanText: page.model.guideKorean
                englishText: page.model.guideEnglish
            }

            BasicCharacterGuide {
                objectName: "taste-guide"
                visible: page.model.guideKind === "bubble" && text !== ""
                screenId: "taste-image"
                announceNew: true
                message: page.model.guideMessages
            }

            ScreenHost {
                Layout.fillWidth: true
                visible: !page.model.hasRecord
                screen: page.model.consultation
            }

            AppText {
                objectName: "taste-notice"
                Layout.fillWidth: true
                visible: text !== ""
                text: page.model.notice
                color: Glam.lightGold
                wrapMode: Text.Wrap
            }

            GlamDebutProgress {
                visible: page.model.showProgress
                step: page.model.debutStep
                total: 8
                withPhoto: page.model.hasPortrait
            }

            GlamDebutLimitGuide {
                visible: page.model.showLimitGuide
                reason: page.model.limitReason
                pointsPerShot: page.model.limitPoints
                monthlyAllowanceUsed: page.model.limitMonthly
                onUsePoints: page.model.createWithPoints()
            }

            CorvelButton {
                objectName: "taste-login"
                Layout.fillWidth: true
                visible: page.model.showGenerate && page.model.showLogin
                variant: ButtonVariant.Text
                text: Lang.tr("기존 계정 로그인")
                onClicked: page.model.signIn()
            }

            GlamJellyButton {
                objectName: "taste-generate"
                Layout.fillWidth: true
                visible: page.model.showGenerate
                label: Lang.koEn("✦ 내 화보 찍기", "✦ Shoot my photo")
                enabled: page.model.canCreate
                onClicked: page.model.create()
            }

            AppText {
                objectName: "taste-status"
                Layout.fillWidth: true
                visible: page.model.verified
                text: page.model.status
                color: Glam.lightGold
                font.weight: Font.Bold
            }

            ScreenHost {
                Layout.fillWidth: true
                visible: page.model.verified
                screen: page.model.saveButton
            }

            CorvelButton {
                objectName: "taste-survey"
                Layout.fillWidth: true
                visible: page.model.verified
                text: page.model.surveyFailed ? Lang.tr("설문 진입 다시 시도") : Lang.tr("코치와 시작하기")
                enabled: !page.model.busy
                onClicked: page.model.startSurvey()
            }
        }
    }
}
