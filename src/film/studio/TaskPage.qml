import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// The tasks besides films, and every job of the account.
// Fixed: the texts that it does not translate are Korean in every language.
CorvelScaffold {
    id: page

    required property CloudStudioModel model
    readonly property var caps: model.capabilities

    objectName: "studio-tasks"
    title: Lang.tr("AI STUDIO · 비공개 베타")
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScrollColumn {
        anchors.fill: parent
        maximumWidth: 720
        padding: 20
        spacing: 14

        CorvelPageIntro {
            steps: "PHOTO → DIRECTION → GENERATE"
            title: "AI FILM"
            body: "본인 사진과 연출 방향으로 움직이는 클립을 만드세요."
        }
        CorvelPageGuide {
            pageKey: "cloud-studio-entry"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "아래에서 서버 연결 상태와 선택할 수 있는 작업을 먼저 확인하세요. 작업을 고르면 사용할 자료와 제작 조건이 표시돼요."
            englishText: "Check the connection and available tasks below. Select a task to see its source options and requirements."
        }

        Repeater {
            model: page.model.remakeTakes
            delegate: CorvelButton {
                required property string modelData
                variant: ButtonVariant.Outlined
                role: CorvelActionRole.Navigation
                iconName: "auto_awesome"
                text: "저장한 영상 · MiniMax로 다시 만들기"
                enabled: !page.model.busy
                onClicked: page.model.openRemake(modelData)
            }
        }

        AppText {
            visible: !page.model.configured
            text: Lang.tr("AI 서버 연결 준비 중")
            font.family: Theme.serifFamily
            font.pixelSize: 26
            font.weight: Font.Bold
            Layout.fillWidth: true
        }
        AppText {
            visible: !page.model.configured
            text: Lang.tr("이 설치본에는 AI 서버 주소가 설정되지 않았습니다. 자료 전송과 유료 생성은 실행하지 않습니다. 기존 무료 영상 편집은 계속 사용할 수 있습니다.")
            Layout.fillWidth: true
        }
        GlamGoldText {
            visible: page.model.configured
            text: Lang.tr("사진 한 장으로, 나의 아이돌 영상.")
            size: 25
            Layout.fillWidth: true
        }
        ConnectionCard { visible: page.model.configured; model: page.model; Layout.fillWidth: true }

        ColumnLayout {
            visible: page.model.connected && page.model.configured
            Layout.fillWidth: true
            spacing: 12

            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: page.model.taskChips
                    delegate: CorvelChip {
                        required property var modelData
                        objectName: "studio-task-" + modelData.key
                        text: modelData.label
                        selected: page.model.task === modelData.key
                        enabled: modelData.enabled
                        onClicked: page.model.chooseTask(modelData.key)
                    }
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: [["dance", "DANCE"], ["acting", "ACTING"]]
                    delegate: CorvelChip {
                        required property var modelData
                        text: Lang.tr(modelData[1])
                        selected: page.model.field === modelData[0]
                        enabled: !page.model.busy && !page.model.held
                        onClicked: page.model.field = modelData[0]
                    }
                }
            }

            AppText {
                visible: page.model.task === "analyze"
                text: Lang.tr("설문은 취향과 연습 목표를 알려줍니다. 실제 수행에 대한 피드백을 원하면 사진보다 소리가 포함된 연습 영상을 선택해 주세요.")
                Layout.fillWidth: true
            }
            AppText {
                visible: page.model.task === "analyze" && (page.caps.surveyOnly === true || page.caps.analysisSurveyOnly === true)
                text: Lang.tr("설문 답변을 바탕으로 코칭합니다. 실제 가창·춤 실력을 측정하는 영상 분석은 아직 제공하지 않습니다.")
                Layout.fillWidth: true
            }

            ColumnLayout {
                visible: page.model.task !== "music" && page.caps.surveyOnly !== true
                         && !(page.model.task === "analyze" && page.caps.analysisSurveyOnly === true)
                Layout.fillWidth: true
                spacing: 8
                RowLayout {
                    spacing: 8
                    CorvelButton {
                        objectName: "studio-pick-photo"
                        visible: page.model.task !== "polish"
                        variant: ButtonVariant.Outlined
                        role: CorvelActionRole.Upload
                        text: Lang.tr("사진 선택")
                        enabled: !page.model.busy && !page.model.held
                        onClicked: page.model.pick(true)
                    }
                    CorvelButton {
                        objectName: "studio-pick-video"
                        variant: ButtonVariant.Outlined
                        role: CorvelActionRole.Upload
                        text: Lang.tr("영상 선택 · 최대 12MB")
                        enabled: !page.model.busy && !page.model.held
                        onClicked: page.model.pick(false)
                    }
                }
                CorvelButton {
                    visible: page.model.source !== "" && page.model.task === "analyze"
                    variant: ButtonVariant.Text
                    role: CorvelActionRole.Guide
                    text: Lang.tr("자료 제외 · 설문만 사용")
                    enabled: !page.model.busy && !page.model.held
                    onClicked: page.model.clearMaterial()
                }
                AppText {
                    visible: page.model.source !== ""
                    text: Lang.tr("선택됨 · ") + (page.model.sourceIsImage ? Lang.tr("사진") : Lang.tr("영상"))
                }
                ContentImage {
                    visible: page.model.source !== "" && page.model.sourceIsImage
                    Layout.fillWidth: true
                    Layout.preferredHeight: 180
                    reference: visible ? page.model.source : ""
                    label: Lang.tr("사진")
                    fit: PictureFit.Contain
                }
            }

            AppText {
                visible: page.model.task === "polish"
                text: Lang.tr("원본 목소리의 잡음과 음량을 정리합니다. 음정 교정·목소리 복제·새 반주 합성은 적용하지 않습니다.")
                Layout.fillWidth: true
            }
            AppText {
                visible: page.model.task === "music"
                text: Lang.tr("설명으로 새로운 음악을 만듭니다. 단색 배경의 음원 미리보기 영상으로 저장되며, 본인의 가창이나 립싱크 공연이 아닙니다.")
                Layout.fillWidth: true
            }

            CorvelTextArea {
                objectName: "studio-prompt"
                label: Lang.tr("원하는 장면")
                minimumLines: 3
                limit: 1800
                showCounter: true
                enabled: !page.model.busy && !page.model.held
                text: page.model.prompt
                onTextEdited: page.model.prompt = text
            }

            AppText {
                visible: page.model.task !== "analyze"
                text: Lang.tr("요청 길이 · ") + page.model.seconds + Lang.tr("초")
                Layout.fillWidth: true
            }
            CorvelSlider {
                objectName: "studio-seconds"
                visible: page.model.task !== "analyze"
                from: 4
                to: 90
                stepSize: 1
                value: page.model.seconds
                valueText: Math.round(value) + Lang.tr("초")
                label: Lang.tr("요청 길이 · ")
                enabled: !page.model.busy && !page.model.held
                onMoved: page.model.seconds = Math.round(value)
            }

            CorvelCheckBox {
                objectName: "studio-consent"
                text: Lang.tr("선택 자료의 이용 권한과 등장 인물의 동의를 확보했으며, 이 작업을 위한 서버·AI 제공업체 전송 및 가공에 동의합니다.")
                checked: page.model.rightsAccepted
                enabled: !page.model.busy
                onToggleRequested: value => page.model.rightsAccepted = value
            }
            AppText {
                text: page.model.providerLine
                color: Glam.muted
                Layout.fillWidth: true
            }
            CorvelButton {
                objectName: "studio-send"
                role: CorvelActionRole.Guide
                text: page.model.busy ? Lang.tr("처리 중…") : Lang.tr("분석 요청")
                enabled: page.model.sendEnabled
                onClicked: page.model.submit()
            }
            AppText {
                objectName: "studio-keeping"
                visible: page.model.keepingResults
                text: page.model.keepingLine
                Layout.fillWidth: true
            }
            AppText {
                visible: page.model.held
                text: Lang.tr("접수 여부가 불확실하면 먼저 작업 목록을 확인해 주세요. 아래 버튼은 동일한 요청 번호를 사용합니다.")
                Layout.fillWidth: true
            }
            CorvelButton {
                objectName: "studio-send-again"
                visible: page.model.held
                variant: ButtonVariant.Outlined
                role: CorvelActionRole.Guide
                text: Lang.tr("같은 요청 접수 확인")
                enabled: !page.model.busy
                onClicked: page.model.sendAgain()
            }
            AppText {
                visible: page.model.keptInStore && !page.model.held
                text: Lang.tr("이전에 접수 확인이 끝나지 않은 요청이 있습니다. 새 제작 전에 아래 작업 목록을 확인해 주세요.")
                Layout.fillWidth: true
            }

            RowLayout {
                Layout.fillWidth: true
                AppText { text: Lang.tr("나의 서버 작업"); font.pixelSize: 23; font.weight: Font.Bold; Layout.fillWidth: true }
                CorvelButton {
                    objectName: "studio-refresh"
                    variant: ButtonVariant.Text
                    role: CorvelActionRole.Guide
                    text: Lang.tr("상태 새로고침")
                    enabled: !page.model.busy && !page.model.refreshing
                    onClicked: page.model.refreshJobs()
                }
            }
            ActivityView { visible: page.model.busy; model: page.model; Layout.fillWidth: true }
            AppText { visible: text !== ""; text: page.model.notice; color: Theme.colors.error; Layout.fillWidth: true }

            AppText { visible: page.model.lastRefresh !== ""; text: "마지막 조회 · " + page.model.lastRefresh; Layout.fillWidth: true }
            AppText { visible: page.model.refreshing; text: "최신 작업 상태를 가져오는 중…"; Layout.fillWidth: true }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: page.model.filterChips
                    delegate: CorvelChip {
                        required property var modelData
                        objectName: "studio-filter-" + modelData.key
                        text: modelData.label
                        selected: page.model.jobFilter === modelData.key
                        onClicked: page.model.jobFilter = modelData.key
                    }
                }
            }
            AppText { objectName: "studio-empty"; visible: text !== ""; text: page.model.emptyJobsLine; Layout.fillWidth: true }

            Repeater {
                model: page.model.taskCards
                delegate: TaskJobCard {
                    required property var modelData
                    Layout.fillWidth: true
                    card: modelData
                    studio: page.model
                }
            }
        }

        ActivityView { visible: page.model.busy; model: page.model; Layout.fillWidth: true }
        AppText { objectName: "studio-notice"; visible: text !== ""; text: Lang.tr(page.model.notice); color: Theme.colors.error; Layout.fillWidth: true }
    }
}
