import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// The entry page of one look: its stage picture, three moods and the one main action.
CorvelScaffold {
    id: page

    required property BeautyWelcomeModel model

    objectName: "beauty-welcome-page"
    title: "Glimra"
    actions: [
        CorvelHomeAction {},
        CorvelButton {
            objectName: "beauty-welcome-account"
            variant: ButtonVariant.Text
            role: CorvelActionRole.Navigation
            text: page.model.signedIn ? Lang.koEn("내 계정", "ACCOUNT") : Lang.koEn("로그인", "SIGN IN")
            enabled: !page.model.busy
            onClicked: page.model.openAccount()
        }
    ]

    // The page's entrance has ended once it is on top.
    readonly property bool onTop: page.model.onTop
    onOnTopChanged: page.model.arrived()
    Component.onCompleted: page.model.arrived()

    ScrollColumn {
        objectName: "beauty-welcome"
        anchors.fill: parent
        anchors.bottomMargin: bottomBar.height
        maximumWidth: 600
        spacing: 16

        WelcomeStageHero {
            Layout.fillWidth: true
            image: page.model.entryImage
            onMakeupClicked: page.model.openDetail()
            onFilmClicked: page.model.openFilmLanding()
        }

        AppText {
            Layout.fillWidth: true
            text: Lang.koEn("원하는 분위기를 내 사진에.", "Your photo. Your chosen mood.")
            font.pixelSize: Theme.sizes.headlineSmall
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }

        BasicCharacterGuide {
            Layout.fillWidth: true
            screenId: "beauty-welcome"
            character: page.model.message === "" ? GuideCharacter.Vevu : GuideCharacter.Vuv
            announceNew: page.model.message !== ""
            message: page.model.message !== "" ? page.model.message
                : QT_TR_NOOP("사진과 스타일을 선택하고, 완성된 이미지에서 전후 모습을 비교합니다. 사진 제작 안내는 시작 전에 확인합니다. 예시는 AI로 연출한 스타일이며 실제 시술 결과를 예측하지 않습니다.")
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: page.model.message !== ""
            spacing: 12
            CorvelButton {
                objectName: "beauty-welcome-retry"
                variant: ButtonVariant.Outlined
                role: CorvelActionRole.Guide
                text: Lang.koEn("다시 시도", "RETRY")
                enabled: !page.model.busy
                onClicked: page.model.createLook()
            }
            CorvelButton {
                variant: ButtonVariant.Text
                role: CorvelActionRole.Navigation
                text: Lang.koEn("내 계정", "ACCOUNT")
                enabled: !page.model.busy
                onClicked: page.model.openAccount()
            }
        }

        // Three stage pictures, below the heading: they come right after the first frame.
        AfterFirstFrame {
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 320

            WelcomeLookGallery {
                moods: page.model.moods
                onMoodOpened: index => page.model.openMood(index)
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 88
        color: Theme.colors.background

        CorvelButton {
            objectName: "beauty-start"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 560)
            height: 56
            role: CorvelActionRole.Generate
            iconName: page.model.busy ? "" : "auto_awesome"
            busy: page.model.busy
            text: page.model.busy ? Lang.koEn("연결 중…", "CONNECTING…") : Lang.koEn("내 룩 만들기", "CREATE MY LOOK")
            enabled: !page.model.busy
            onClicked: page.model.createLook()
        }
    }
}
