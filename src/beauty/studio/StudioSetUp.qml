import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// The set-up of a new makeup project: survey, brief, usage, portrait and the request.
// Fixed: its texts are Korean in every language, but for the guide, the buttons and the sharing block.
CorvelScaffold {
    id: studioScreen

    required property BeautyStudioModel model
    readonly property bool busy: model.busy

    component Heading: AppText {
        Layout.fillWidth: true
        font.pixelSize: Theme.sizes.titleMedium
        font.weight: Font.Bold
        color: Glam.lightGold
    }
    component Line: AppText {
        Layout.fillWidth: true
        color: Theme.colors.text
    }
    component Section: GlamRimCard {
        default property alias items: sectionColumn.data
        Layout.fillWidth: true
        padding: 22
        ColumnLayout {
            id: sectionColumn
            width: parent.width
            spacing: 10
        }
    }
    component Muted: AppText {
        Layout.fillWidth: true
        color: Theme.colors.mutedText
        font.pixelSize: Theme.sizes.bodySmall
    }

    objectName: "beauty-studio-set-up"
    title: "GLIMRA · MAKEUP"
    Theme.name: "beauty"

    ScrollColumn {
        id: column
        anchors.fill: parent
        maximumWidth: 760
        spacing: 14

        ScreenHost { Layout.fillWidth: true; route: "reference-selection" }

        StudioStageHero { Layout.fillWidth: true; image: studioScreen.model.previewAsset }

        AppText {
            Layout.fillWidth: true
            text: "마음에 드는 나부터, 영상으로."
            font.pixelSize: Theme.sizes.headlineSmall
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }

        BasicCharacterGuide {
            Layout.fillWidth: true
            screenId: "beauty-studio"
            message: studioScreen.model.guideLines
            announceNew: studioScreen.model.guideAnnounces
        }

        AppText {
            objectName: "beauty-composition-selection"
            Layout.fillWidth: true
            visible: studioScreen.model.hasSelection
            text: studioScreen.model.framing
            horizontalAlignment: Text.AlignHCenter
            color: Glam.lilac
        }

        ProgressLine { Layout.fillWidth: true; visible: studioScreen.busy }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            visible: studioScreen.model.message !== "" || (!studioScreen.model.capabilitiesLoaded && !studioScreen.busy)

            CorvelButton {
                objectName: "beauty-studio-load"
                variant: ButtonVariant.Outlined
                role: CorvelActionRole.Guide
                text: studioScreen.model.message !== "" ? Lang.tr("연결 · 기존 작업 다시 확인") : Lang.tr("연결 다시 확인")
                enabled: !studioScreen.busy
                onClicked: studioScreen.model.load()
            }
            CorvelButton {
                objectName: "beauty-studio-account"
                variant: ButtonVariant.Text
                role: CorvelActionRole.Guide
                text: Lang.tr("계정 확인")
                enabled: !studioScreen.busy
                onClicked: studioScreen.model.recoverAccount()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: studioScreen.model.capabilitiesLoaded && !studioScreen.model.enabled
            spacing: 12

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12
                CorvelButton {
                    objectName: "beauty-studio-recheck"
                    variant: ButtonVariant.Outlined
                    role: CorvelActionRole.Guide
                    text: Lang.tr("서비스 다시 확인")
                    enabled: !studioScreen.busy
                    onClicked: studioScreen.model.load()
                }
                CorvelButton {
                    variant: ButtonVariant.Text
                    role: CorvelActionRole.Navigation
                    text: Lang.tr("이전 화면으로")
                    onClicked: studioScreen.model.dismiss()
                }
            }
            StudioLookGallery {
                Layout.fillWidth: true
                cards: studioScreen.model.moodCards
                onOpened: index => studioScreen.model.openMoodReference(index)
            }
        }

        GlamRimCard {
            Layout.fillWidth: true
            visible: studioScreen.model.hasSelection
            padding: 18

            ColumnLayout {
                width: parent.width
                spacing: 8
                Line { text: Lang.tr("공개 공유 동의는 데이터 활용 동의와 별개입니다.") }
                Muted { visible: studioScreen.model.sharingEligible; text: studioScreen.model.sharingScope }
                CorvelCheckBox {
                    objectName: "beauty-public-sharing"
                    Layout.fillWidth: true
                    visible: studioScreen.model.sharingEligible
                    text: Lang.tr("위 공개 공유 범위에 별도로 동의합니다.")
                    checked: studioScreen.model.publicSharingConsent
                    enabled: !studioScreen.busy
                    onToggleRequested: value => studioScreen.model.publicSharingConsent = value
                }
                Muted {
                    text: studioScreen.model.sharingEligible ? Lang.tr("서버가 이 계정의 무료 자격을 확인했어요.")
                        : Lang.tr("공개 공유 조건과 무료 자격을 아직 확인하지 못했어요. 제작은 실행되지 않습니다.")
                }
            }
        }

        CorvelActionButton {
            objectName: "beauty-retry-pending"
            Layout.alignment: Qt.AlignHCenter
            visible: studioScreen.model.hasPending
            role: CorvelActionRole.Guide
            label: QT_TR_NOOP("이전 접수 복구 · 같은 요청 확인")
            busy: studioScreen.busy
            onClicked: studioScreen.model.retryPending()
        }

        ColumnLayout {
            id: studio
            Layout.fillWidth: true
            visible: studioScreen.model.enabled
            spacing: 16

            Section {
            Heading { text: "1. 나의 메이크업 설문" }
            CorvelDropdown {
                objectName: "beauty-survey-result"
                label: "나의 설문 결과"
                model: studioScreen.model.surveyResults
                textRole: "label"
                valueRole: "value"
                enabled: !studioScreen.busy
                currentIndex: indexOfValue(studioScreen.model.selectedResult)
                onActivated: index => studioScreen.model.chooseSurveyResult(valueAt(index))
            }

            Repeater {
                model: studioScreen.model.questions

                CorvelDropdown {
                    required property var modelData
                    objectName: "beauty-question-" + modelData.key
                    label: modelData.label
                    placeholderText: "직접 선택해 주세요"
                    model: modelData.options
                    textRole: "label"
                    valueRole: "value"
                    enabled: !studioScreen.busy
                    currentIndex: indexOfValue(modelData.answer)
                    onActivated: index => studioScreen.model.answer(modelData.key, valueAt(index))
                }
            }

            CorvelActionButton {
                objectName: "beauty-prepare-brief"
                Layout.alignment: Qt.AlignHCenter
                role: CorvelActionRole.Guide
                label: QT_TR_NOOP("설문 결과로 메이크업 안내 보기")
                busy: studioScreen.busy
                onClicked: studioScreen.model.prepareBrief()
            }
            }

            Section {
                visible: studioScreen.model.briefHeld

                Heading { text: "2. 제작 전에 확인해 주세요" }
                Line { text: studioScreen.model.briefSummary }
                Repeater {
                    model: studioScreen.model.briefLines
                    Line { required property string modelData; text: "· " + modelData }
                }
                CorvelCheckBox {
                    objectName: "beauty-guidance"
                    Layout.fillWidth: true
                    text: "맞춤 메이크업의 순서와 도구, 예상 표현을 확인했습니다."
                    checked: studioScreen.model.guidanceAccepted
                    enabled: !studioScreen.busy
                    onToggleRequested: value => studioScreen.model.guidanceAccepted = value
                }
            }

            Section {
                visible: studioScreen.model.briefHeld && !studioScreen.model.hasSelection

                Heading { text: "3. 이용 방식 선택" }
                Muted { text: studioScreen.model.dataScope }
                Muted { text: studioScreen.model.keepingLine }
                CorvelRadio {
                    objectName: "beauty-usage-free"
                    Layout.fillWidth: true
                    text: "데이터 활용에 동의하고 무료 제작"
                    checked: studioScreen.model.usage === 1
                    enabled: !studioScreen.busy && studioScreen.model.freeAvailable
                    onClicked: studioScreen.model.chooseUsage(1)
                }
                CorvelRadio {
                    objectName: "beauty-usage-paid"
                    Layout.fillWidth: true
                    text: studioScreen.model.paidLabel
                    checked: studioScreen.model.usage === 0
                    enabled: !studioScreen.busy && studioScreen.model.paidAvailable
                    onClicked: studioScreen.model.chooseUsage(0)
                }
                Muted { text: studioScreen.model.paidScope }
                Muted { visible: studioScreen.model.usage === 0; text: "결제 확인 후 제작됩니다. 현재 결제 화면 연결 준비 중입니다." }
            }

            Section {
            PortraitPreview {
                Layout.fillWidth: true
                Layout.preferredHeight: 240
                visible: studioScreen.model.photo !== ""
                file: studioScreen.model.photo
            }

            CorvelButton {
                objectName: "beauty-pick-photo"
                Layout.alignment: Qt.AlignHCenter
                role: CorvelActionRole.Upload
                text: Lang.tr("내 사진 선택·교체")
                enabled: !studioScreen.busy
                onClicked: studioScreen.model.pick()
            }

            CorvelCheckBox {
                objectName: "beauty-photo-consent"
                Layout.fillWidth: true
                text: "본인 사진이며 AI 가공에 동의합니다."
                checked: studioScreen.model.photoConsent
                enabled: !studioScreen.busy
                onToggleRequested: value => studioScreen.model.photoConsent = value
            }

            CorvelActionButton {
                objectName: "beauty-create"
                Layout.fillWidth: true
                Layout.maximumWidth: 580
                Layout.alignment: Qt.AlignHCenter
                visible: studioScreen.model.offersCreate
                label: studioScreen.model.createLabel
                busy: studioScreen.busy
                costConfirmed: studioScreen.model.freeCreationConfirmed
                costNote: studioScreen.model.freeCreationConfirmed ? "서버 확인 무료 제작" : ""
                onClicked: studioScreen.model.create()
            }
            }
        }
    }
}
