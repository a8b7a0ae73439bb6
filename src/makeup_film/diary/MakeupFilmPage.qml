import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// The makeup diary: photo, camera and motion on the left, the before/after viewer and the motion cards on
// the right, the job's progress along the bottom.
Item {
    id: page

    required property MakeupFilmModel model

    component Line: AppText { Layout.fillWidth: true }
    component Panel: Rectangle {
        default property alias content: inner.data

        implicitHeight: inner.implicitHeight + 32
        Layout.fillWidth: true
        radius: 18
        color: "#CC140E1A"
        border.color: "#33FFD6F0"

        ColumnLayout { id: inner; x: 16; y: 16; width: parent.width - 32; spacing: 10 }
    }

    objectName: "makeup-film"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent; anchors.topMargin: bar.height }

    // A new concept begins at the top again.
    readonly property int concepts: model.concepts
    onConceptsChanged: {
        body.mainColumn.contentY = 0
        body.sideColumn.contentY = 0
    }

    GlamAppBar {
        id: bar
        title: page.model.ready && page.model.sameAccount ? "MAKEUP DIARY" : Lang.tr("메이크업 다이어리")
        actions: LanguageAction {}
    }

    AppText {
        objectName: "makeup-film-account"
        visible: !page.model.sameAccount
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 560)
        horizontalAlignment: Text.AlignHCenter
        text: Lang.tr("이미지를 보려면 같은 계정으로 다시 열어 주세요.")
        font.pixelSize: Theme.sizes.bodyLarge
    }

    Spinner {
        anchors.centerIn: parent
        visible: page.model.sameAccount && !page.model.ready
    }

    PcSplitBody {
        id: body
        visible: page.model.sameAccount && page.model.ready
        anchors.fill: parent
        anchors.topMargin: bar.height
        anchors.bottomMargin: progress.visible ? progress.height : 0
        mainKey: "film-scroll"
        horizontalPadding: 28
        topPadding: 22

        // The preview column.
        AppText {
            objectName: "diary-heading"
            text: page.model.showsOwnResult ? Lang.tr("BEFORE → AFTER · 내 영상") : Lang.tr("BEFORE → AFTER · 템플릿 샘플")
            color: Glam.lightGold
            font.pixelSize: Theme.sizes.titleMedium
            font.weight: Font.Bold
        }

        Loader {
            Layout.fillWidth: true
            active: page.model.playback !== null
            visible: active
            sourceComponent: MakeupDiaryWiper { model: page.model; scroller: body.mainColumn }
        }

        ContentImage {
            objectName: "diary-still"
            visible: page.model.playback === null
            // As the viewer: at most 55 % of the window's height.
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(parent.width, page.height * 0.55 * 16 / 9)
            Layout.preferredHeight: Math.round(Layout.preferredWidth * 9 / 16)
            reference: page.model.stillPoster
            label: Lang.tr("템플릿 샘플")
            fit: PictureFit.Cover
            radius: 14
        }

        AppText {
            text: Lang.tr("%1단계 메이크업 영상").arg(page.model.templates.length)
            color: Glam.lightGold
            font.pixelSize: Theme.sizes.titleSmall
            font.weight: Font.Bold
        }

        GridLayout {
            objectName: "film-templates"
            Layout.fillWidth: true
            columns: width < 300 ? 1 : width < 680 ? 2 : 3
            columnSpacing: 12
            rowSpacing: 12

            Repeater {
                model: page.model.templates

                MotionCard {
                    required property var modelData
                    motion: modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onChosen: page.model.select(modelData.id)
                    onSampleWanted: page.model.preview(modelData.id)
                }
            }
        }

        side: [
            MakeupHeader { count: page.model.templates.length; onTapped: body.mainColumn.scrollTo(0) },

            ScreenHost { screen: page.model.referenceButton },

            AppText {
                objectName: "makeup-film-step"
                Layout.fillWidth: true
                text: page.model.stepGuide
                color: Glam.lightGold
                Accessible.role: Accessible.AlertMessage
            },

            Panel {
                visible: page.model.notice !== "" || page.model.recheck
                RowLayout {
                    Layout.fillWidth: true
                    Line {
                        objectName: "makeup-film-notice"
                        text: page.model.notice
                        Accessible.role: Accessible.AlertMessage
                    }
                    CorvelIconButton {
                        objectName: "film-refresh"
                        visible: page.model.recheck
                        enabled: !page.model.busy
                        iconName: "refresh"
                        tooltip: Lang.tr("진행 상황 확인")
                        onClicked: page.model.refresh()
                    }
                }
            },

            Panel {
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 14

                    ContentImage {
                        objectName: "film-photo"
                        visible: page.model.photo !== ""
                        Layout.preferredWidth: 80
                        Layout.preferredHeight: 100
                        reference: page.model.photo
                        label: Lang.tr("내 사진")
                        fit: PictureFit.Cover
                        radius: 10
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        CorvelButton {
                            objectName: "film-change-photo"
                            text: page.model.photo !== "" ? Lang.tr("사진 변경") : Lang.tr("사진 선택")
                            iconName: "add_a_photo"
                            enabled: page.model.canPickPhoto
                            onClicked: page.model.pickPhoto()
                        }

                        RowLayout {
                            AppText {
                                objectName: "film-camera"
                                text: page.model.cameraText
                                color: Glam.lightGold
                                font.weight: Font.Bold
                            }
                            CorvelIconButton {
                                objectName: "film-camera-button"
                                iconName: "videocam"
                                tooltip: Lang.tr("구도 보기")
                                enabled: page.model.canChooseCamera
                                onClicked: page.model.openCamera()
                            }
                        }
                    }
                }

            },

            Panel {
                Line { text: Lang.tr("필름 순서"); color: Glam.lightGold; font.weight: Font.Bold }
                Flow {
                    Layout.fillWidth: true
                    spacing: 5
                    Repeater {
                        model: page.model.filmOrder
                        Rectangle {
                            id: step
                            required property var modelData
                            width: 50; height: 62; radius: 10
                            color: "#26FFFFFF"
                            Column {
                                anchors.centerIn: parent
                                spacing: 2
                                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: step.modelData.number; font.pixelSize: 11; color: Glam.muted }
                                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: step.modelData.icon; size: 20; color: Glam.lightGold }
                                AppText { anchors.horizontalCenter: parent.horizontalCenter; text: step.modelData.length; font.pixelSize: 11 }
                            }
                        }
                    }
                }
                Line { text: page.model.totalLength; color: Glam.muted }
            },

            Panel {
                objectName: "film-job"
                visible: page.model.hasJob
                Line { objectName: "film-cuts-done"; text: page.model.cutsDone }
                CorvelButton {
                    objectName: "film-view"
                    visible: page.model.hasMaster
                    text: Lang.tr("영상 보기")
                    iconName: "play_circle"
                    onClicked: page.model.viewVideo()
                }
                ScreenHost {
                    visible: page.model.saveButton !== null
                    screen: page.model.saveButton
                    Layout.fillWidth: true
                }
                CorvelButton {
                    objectName: "film-new-concept"
                    visible: page.model.offersNewConcept
                    enabled: !page.model.busy
                    variant: ButtonVariant.Outlined
                    iconName: "auto_awesome"
                    text: Lang.koEn("다른 콘셉트로 만들기", "Create another concept")
                    onClicked: page.model.newConcept()
                }
            },

            CorvelButton {
                objectName: "film-previous-result"
                visible: !page.model.hasJob && page.model.hasPrevious
                variant: ButtonVariant.Outlined
                iconName: "history"
                text: Lang.koEn("이전 영상 보기", "View previous video")
                onClicked: page.model.viewPrevious()
            },

            Panel {
                objectName: "film-cost-area"
                visible: !page.model.hasJob
                Line { text: Lang.koEn("내 사진으로 영상 제작 · 1회 180P", "Create from my photo · 180P per video") }
                CorvelButton {
                    objectName: "film-cost"
                    text: Lang.tr("이미지 변환·비용 확인")
                    iconName: "payments"
                    enabled: page.model.canCheckCost
                    onClicked: page.model.checkCost()
                }
                Line { visible: text !== ""; text: page.model.balanceText }
                Line {
                    visible: page.model.cannotAfford
                    color: Theme.colors.error
                    text: Lang.koEn("포인트가 부족해요. 포인트를 채운 뒤 비용을 다시 확인해 주세요.",
                                    "Not enough points. Top up, then check the cost again.")
                }
                Line { objectName: "film-price"; visible: text !== ""; text: page.model.costText; font.weight: Font.Bold }
                CorvelCheckBox {
                    objectName: "film-consent"
                    visible: page.model.quoteValid
                    text: Lang.tr("이 사진을 AI로 처리하는 데 동의해요.")
                    checked: page.model.consent
                    onToggleRequested: value => page.model.consent = value
                }
                Line { visible: page.model.sharingRequired; text: page.model.scope }
                CorvelCheckBox {
                    objectName: "film-sharing"
                    visible: page.model.sharingRequired
                    text: Lang.tr("위 범위로 영상을 공개하는 데 동의해요.")
                    checked: page.model.sharing
                    onToggleRequested: value => page.model.sharing = value
                }
                GlamJellyButton {
                    objectName: "film-create"
                    Layout.fillWidth: true
                    label: Lang.koEn("내 사진으로 만들기 · 180P", "Create with my photo · 180P")
                    enabled: page.model.canCreate
                    onClicked: page.model.create()
                }
            }
        ]
    }

    Rectangle {
        id: progress
        objectName: "film-generation-progress"
        visible: page.model.progressTitle !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 74
        color: "#F0140E1A"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: page.model.progressTitle

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 14
            spacing: 6
            AppText { text: page.model.progressTitle; font.weight: Font.Bold; color: Glam.lightGold }
            ProgressLine {
                objectName: "film-generation-bar"
                Layout.fillWidth: true
                Accessible.name: page.model.progressTitle
                value: Motion.reduced ? page.model.progress : -1
            }
            AppText { objectName: "film-progress-line"; text: page.model.progressLine; color: Glam.muted }
        }
    }
}
