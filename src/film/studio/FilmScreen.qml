import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// The film screen.
// Fixed: its texts are Korean in every language, but for the guides and the action buttons.
CorvelScaffold {
    id: screen

    required property CloudStudioModel model
    readonly property bool remake: model.videoRemake
    readonly property bool selected: model.selectedReference

    objectName: "film-screen"
    title: remake ? "MAKE YOUR FILM" : "CREATE YOUR FILM"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScrollColumn {
        objectName: "film-scroll"
        anchors.fill: parent
        maximumWidth: 720
        padding: 20
        spacing: 14

        CorvelButton {
            objectName: "film-beauty-studio"
            role: CorvelActionRole.Navigation
            text: "GLIMRA · 메이크업 영상 제작"
            enabled: !screen.model.filmWorkInProgress
            onClicked: screen.model.openBeautyStudio()
        }

        AfterFirstFrame {
            Layout.fillWidth: true
            sourceComponent: ScreenHost { route: "welcome-pass" }
        }

        GlamGoldText {
            text: screen.remake ? "내 영상, 나만의 아이돌 필름." : "사진 한 장, 나만의 아이돌 필름."
            size: 24
            Layout.fillWidth: true
        }
        AppText {
            Layout.fillWidth: true
            text: screen.selected ? "선택한 영상의 의상, 장신구, 조명과 장면 흐름을 기준으로 제작합니다."
                : screen.remake ? "선택한 버전의 장면 전환과 스타일로 MiniMax가 자동 제작합니다."
                : "키워드를 입력하면 스타일과 움직임, 타이포그래피를 함께 연출합니다."
        }

        CorvelPageGuide {
            visible: screen.model.filmGuide === "video-wait"
            pageKey: "video-wait"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "이전에 보낸 요청이 있어요. 아래 작업 목록에서 진행 상태를 확인하고, 완료되면 해당 카드에서 영상을 열어주세요."
            englishText: "A previous request is on file. Check its status in the job list below and open the result when it is ready."
        }
        CorvelPageGuide {
            visible: screen.model.filmGuide === "video-source-remake"
            pageKey: "video-source"
            koreanText: "‘원본 영상 선택’을 눌러 다시 연출할 영상을 고르세요. 다음으로 길이를 정해요."
            englishText: "Tap the source video area and pick the clip to restyle. Next, choose a duration."
        }
        CorvelPageGuide {
            visible: screen.model.filmGuide === "video-source"
            pageKey: "video-source"
            koreanText: "‘내 사진 선택’을 눌러 필름에 쓸 사진 한 장을 고르세요. 다음으로 영상 길이를 정해요."
            englishText: "Tap the photo area and pick one portrait for your film. Next, choose a duration."
        }
        CorvelPageGuide {
            visible: screen.model.filmGuide === "video-quote-pending"
            pageKey: "video-quote-pending"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "영상 길이와 이용 조건을 확인하세요. 제작 비용을 확인할 수 없는 동안에는 새 영상 제작을 시작할 수 없어요."
            englishText: "Review the duration and terms. New film generation stays unavailable until the cost is confirmed."
        }
        CorvelPageGuide {
            visible: screen.model.filmGuide === "video-connect"
            pageKey: "video-connect"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "원본이 준비됐어요. 아래에서 서버 연결 상태를 확인하세요. 로그인이 필요하면 연결 버튼에서 시작할 수 있어요."
            englishText: "Your source is ready. Check the connection below. If you need to sign in, start with the connection button."
        }

        ContentImage {
            visible: screen.model.reference !== "" && screen.model.referencePoster !== ""
            Layout.preferredWidth: 160
            Layout.preferredHeight: 120
            reference: screen.model.referencePoster
            label: screen.model.referenceTitle
            fit: PictureFit.Contain
        }
        AppText {
            visible: screen.model.reference !== ""
            text: "선택한 영상 · " + screen.model.referenceTitle
            color: Theme.colors.accent
            Layout.fillWidth: true
        }

        CorvelGuideTarget {
            Layout.fillWidth: true
            Layout.preferredHeight: 250
            active: screen.model.source === "" && !screen.model.inputsLocked && !screen.model.waitingFilm

            Pressable {
                objectName: "film-source"
                radius: 18
                color: "#33FFFFFF"
                text: screen.remake ? "원본 영상 선택 또는 변경" : "내 사진 선택 또는 변경"
                enabled: !screen.model.inputsLocked
                onClicked: screen.model.pickFilmSource()

                Item {
                    anchors.fill: parent

                    Spinner { anchors.centerIn: parent; visible: screen.model.preparingSource }
                    ContentImage {
                        id: photo
                        anchors.fill: parent
                        anchors.margins: 8
                        visible: !screen.model.preparingSource && !screen.remake && screen.model.sourceIsImage
                        reference: visible ? screen.model.source : ""
                        label: "내 사진"
                        fit: PictureFit.Contain
                        radius: 14
                    }
                    ColumnLayout {
                        anchors.centerIn: parent
                        width: parent.width - 40
                        visible: !screen.model.preparingSource && !photo.visible
                        spacing: 6
                        Icon { Layout.alignment: Qt.AlignHCenter; name: screen.remake ? "video_file" : "add_a_photo"; size: 40; color: Glam.gold }
                        AppText {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            font.weight: Font.DemiBold
                            text: !screen.remake ? "내 사진 선택" : screen.model.source === "" ? "원본 영상 선택" : "원본 영상 준비됨"
                        }
                        AppText {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            color: Glam.muted
                            text: screen.remake ? "눌러서 다른 영상으로 바꿀 수 있습니다." : "이 영역을 눌러 사진을 선택하세요."
                        }
                    }
                }
            }
        }

        CorvelButton {
            objectName: "film-source-change"
            visible: screen.model.source !== ""
            variant: ButtonVariant.Text
            role: CorvelActionRole.Upload
            text: screen.remake ? "영상 변경" : "사진 변경"
            enabled: !screen.model.inputsLocked
            onClicked: screen.model.pickFilmSource()
        }

        CorvelTextField {
            objectName: "film-keywords"
            visible: !screen.remake
            label: screen.selected ? "영상 제목 (선택)" : "자막용 키워드"
            placeholderText: screen.selected ? "비워두면 선택한 영상의 제목을 사용합니다" : "예: MY DEBUT · 나의 첫 무대"
            limit: 60
            showCounter: true
            enabled: !screen.model.inputsLocked
            text: screen.model.prompt
            onTextEdited: screen.model.prompt = text
            onAccepted: focus = false
        }

        AppText {
            text: "영상 길이 · " + screen.model.seconds + "초"
            color: Theme.colors.accent
            Layout.fillWidth: true
        }
        CorvelSlider {
            objectName: "film-seconds"
            from: 6
            to: screen.selected ? 10 : 12
            stepSize: 1
            value: screen.model.seconds
            valueText: Math.round(value) + "초"
            label: "영상 길이"
            enabled: !screen.model.inputsLocked
            onMoved: screen.model.seconds = Math.round(value)
        }
        RowLayout {
            Layout.fillWidth: true
            AppText { text: "6초"; color: Glam.muted }
            Item { Layout.fillWidth: true }
            AppText { text: screen.selected ? "10초" : "12초"; color: Glam.muted }
        }

        CorvelCheckBox {
            objectName: "film-consent"
            text: screen.remake ? "영상 이용 권한 및 AI 가공에 동의합니다." : "사진 이용 권한 및 AI 가공에 동의합니다."
            subtitle: "등장 인물의 동의를 확보했으며, 서버·AI 제공업체 전송과 외형이 달라질 수 있는 영상 생성에 동의합니다."
            checked: screen.model.rightsAccepted
            enabled: !screen.model.inputsLocked
            onToggleRequested: value => screen.model.rightsAccepted = value
        }

        ConnectionCard { visible: !screen.model.online; model: screen.model; Layout.fillWidth: true }

        AppText {
            visible: screen.model.planNotReady
            text: "새 템플릿 서버 적용이 필요합니다. 연결을 다시 확인해 주세요."
            Layout.fillWidth: true
        }
        CorvelButton {
            visible: screen.model.planNotReady
            variant: ButtonVariant.Text
            role: CorvelActionRole.Guide
            text: "연결 확인"
            enabled: !screen.model.busy
            onClicked: screen.model.connectService()
        }
        AppText {
            visible: screen.model.referenceNotReady
            text: "선택한 템플릿을 연결하려면 서버 업데이트 후 연결을 다시 확인해 주세요."
            Layout.fillWidth: true
        }
        AppText { visible: text !== ""; text: screen.model.archiveNotice; Layout.fillWidth: true }
        AppText {
            objectName: "film-notice"
            visible: text !== ""
            text: screen.model.notice
            color: Theme.colors.error
            Layout.fillWidth: true
        }

        ActivityView { visible: screen.model.busy; model: screen.model; Layout.fillWidth: true }

        FilmActionButton {
            objectName: "film-create"
            Layout.fillWidth: true
            label: screen.model.previousOnFile ? QT_TR_NOOP("이전 요청 확인 · 계속하기") : QT_TR_NOOP("영상 만들기")
            role: screen.model.previousOnFile ? CorvelActionRole.Guide : CorvelActionRole.Generate
            busy: screen.model.submitting
            confirmed: screen.model.previousOnFile
            hasAction: screen.model.createEnabled
            onClicked: {
                forceActiveFocus()
                screen.model.submit()
            }
        }

        AppText {
            visible: screen.model.waitingFilm || screen.model.keptInStore
            text: "이전 요청이 남아 있습니다. 먼저 상태를 확인해 주세요. 선택한 영상과 다른 요청은 자동으로 재전송하지 않습니다."
            Layout.fillWidth: true
        }
        CorvelButton {
            objectName: "film-check-previous"
            visible: screen.model.keptInStore
            variant: ButtonVariant.Text
            role: CorvelActionRole.Guide
            text: "이전 요청 상태 확인"
            enabled: !screen.model.busy
            onClicked: screen.model.refreshJobs()
        }
        CorvelButton {
            objectName: "film-show-all"
            visible: screen.model.filmCount > 1
            variant: ButtonVariant.Text
            role: CorvelActionRole.Navigation
            iconName: "movie"
            text: screen.model.showAllFilms ? "최근 영상만 보기" : "지난 영상 모두 보기 · " + screen.model.filmCount + "개"
            onClicked: screen.model.showAllFilms = !screen.model.showAllFilms
        }

        Repeater {
            model: screen.model.filmCards
            delegate: FilmJobCard {
                required property var modelData
                Layout.fillWidth: true
                card: modelData
                studio: screen.model
            }
        }
    }
}
