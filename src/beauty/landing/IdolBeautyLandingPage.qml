import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// The entrance to the beauty area: hero looks, every concept, the makeup and film studios, how it works
// and the membership, above a bar that previews the selected concept.
Rectangle {
    id: page

    required property IdolBeautyLandingModel model

    component NavLink: CorvelButton {
        variant: ButtonVariant.Text
        role: CorvelActionRole.Navigation
        font.letterSpacing: 1.4
    }
    component StepRow: Pressable {
        id: step
        property string number
        property string heading
        property string line
        Layout.fillWidth: true
        objectName: "stage-step-" + number
        text: heading
        radius: 16
        color: Theme.colors.card
        borderColor: Glam.rule
        RowLayout {
            width: step.width
            spacing: 16
            AppText { Layout.margins: 16; text: step.number; font.pixelSize: Theme.sizes.headlineSmall; color: Glam.lilac; font.weight: Font.Bold }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 14
                Layout.bottomMargin: 14
                AppText { Layout.fillWidth: true; text: step.heading; font.weight: Font.Bold }
                AppText { Layout.fillWidth: true; text: step.line; color: Theme.colors.mutedText }
            }
            Icon { Layout.rightMargin: 16; name: "north_east"; color: Glam.lilac }
        }
    }
    component StudioButton: Pressable {
        id: studio
        property string name
        property string caption
        property string line
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        objectName: "stage-studio-" + name
        text: caption
        radius: 20
        color: Theme.colors.card
        borderColor: Glam.border
        ColumnLayout {
            width: studio.width
            spacing: 6
            AppText { Layout.margins: 20; Layout.bottomMargin: 0; text: studio.caption; font.pixelSize: Theme.sizes.headlineSmall; font.weight: Font.Bold; color: Glam.lightGold }
            AppText { Layout.fillWidth: true; Layout.margins: 20; Layout.topMargin: 0; text: studio.line; color: Theme.colors.mutedText }
        }
    }

    // Brings a section's top to the top of the view.
    function toSection(section) {
        if (!section)
            return
        const top = section.mapToItem(column.contentItem, 0, 0).y
        const target = Math.max(0, Math.min(top, column.contentHeight - column.height))
        if (Motion.reduced) {
            column.contentY = target
        } else {
            sectionScroll.to = target
            sectionScroll.restart()
        }
    }

    NumberAnimation { id: sectionScroll; target: column; property: "contentY"; duration: 350; easing.type: Easing.OutCubic }

    objectName: "idol-beauty-landing"
    color: Theme.colors.background
    Theme.name: "r62Beauty"

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 0
        AppText { Layout.alignment: Qt.AlignHCenter; text: "STARVALE"; font.pixelSize: Theme.sizes.titleLarge; font.weight: Font.Black; font.letterSpacing: 4 }
        AppText { Layout.alignment: Qt.AlignHCenter; text: "YOUR DREAM, YOUR STAGE"; color: Theme.colors.mutedText; font.pixelSize: Theme.sizes.labelMedium; font.letterSpacing: 1.6 }
    }

    RowLayout {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        height: 72
        spacing: 12
        Item { Layout.fillWidth: true }
        CorvelIconButton {
            objectName: "stage-account"
            iconName: "account_circle"
            tooltip: Lang.koEn("내 계정", "Account")
            // The page's sign-in button also reads "내 계정" to a member, and opens the account page: this opens MY.
            Accessible.name: Lang.koEn("내 계정 · MY", "Account · MY")
            onClicked: page.model.my()
        }
        CorvelHomeAction {}
    }

    ScrollColumn {
        id: column
        objectName: "stage-page-scroll"
        anchors.fill: parent
        anchors.topMargin: topBar.height
        anchors.bottomMargin: bottomBar.height
        maximumWidth: 1100
        spacing: 28

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            NavLink { objectName: "stage-nav-coaches"; text: Lang.koEn("코칭 스태프", "COACHES"); onClicked: page.model.chooseCoach() }
            NavLink { objectName: "stage-nav-looks"; text: Lang.koEn("콘셉트", "LOOKS"); onClicked: page.toSection(looks) }
            NavLink { objectName: "stage-nav-journey"; text: Lang.koEn("이용 방법", "HOW IT WORKS"); onClicked: page.toSection(lower.item?.journeySection) }
            NavLink { objectName: "stage-nav-membership"; text: Lang.koEn("멤버십", "MEMBERSHIP"); onClicked: page.toSection(lower.item?.membershipSection) }
        }

        Item {
            id: heroBlock
            Layout.fillWidth: true
            readonly property bool wide: width >= 780
            readonly property bool narrowIntro: intro.width < 360
            implicitHeight: wide ? Math.max(intro.implicitHeight, heroHost.height)
                : heroHost.y + heroHost.height + narrowLines.implicitHeight + 12

            ColumnLayout {
                id: intro
                width: heroBlock.wide ? heroBlock.width * 0.4 - 20 : heroBlock.width
                y: heroBlock.wide ? Math.max(0, (heroHost.height - implicitHeight) / 2) : 0
                spacing: 16

                AppText { visible: heroBlock.wide; text: "FOR THE NEXT YOU"; color: Glam.lightGold; font.letterSpacing: 2.4; font.pixelSize: Theme.sizes.labelMedium }
                AppText {
                    visible: heroBlock.wide
                    text: "Glimra."
                    font.pixelSize: heroBlock.narrowIntro ? 48 : 72
                    font.weight: Font.Black
                    color: Glam.lilac
                }
                AppText {
                    visible: heroBlock.wide
                    Layout.fillWidth: true
                    text: Lang.koEn("내 사진 속,\n아직 만나지 못한 나.", "Meet the you\nyet to be seen.")
                    font.pixelSize: heroBlock.narrowIntro ? 20 : 28
                    font.weight: Font.Bold
                }
                AppText {
                    visible: heroBlock.wide
                    Layout.fillWidth: true
                    text: Lang.koEn("청량하게. 자유롭게. 나답게.\n마음에 드는 무대부터 만나보세요.", "Fresh. Free. Your own.\nFind a stage that feels like you.")
                    color: Theme.colors.mutedText
                    font.pixelSize: heroBlock.narrowIntro ? 14 : 16
                }
                CorvelPageGuide {
                    Layout.fillWidth: true
                    pageKey: "idol-find-look"
                    speaker: CorvelGuideSpeaker.Vevu
                    koreanText: "먼저 ‘나의 콘셉트 찾기’를 눌러주세요. 옆으로 넘기며 마음에 드는 사진을 누르면 크게 볼 수 있어요."
                    englishText: "Tap Find my concept, swipe through the looks, then tap a photo to see it up close."
                }
                CorvelGuideTarget {
                    Layout.fillWidth: true
                    implicitHeight: find.implicitHeight
                    CorvelButton {
                        id: find
                        objectName: "stage-find-concept"
                        anchors.fill: parent
                        role: CorvelActionRole.Guide
                        iconName: "auto_awesome"
                        text: Lang.koEn("나의 콘셉트 찾기", "Find my concept")
                        onClicked: page.toSection(looks)
                    }
                }
                CorvelButton {
                    objectName: "stage-photo-journey"
                    visible: heroBlock.wide
                    variant: ButtonVariant.Text
                    role: CorvelActionRole.Navigation
                    text: Lang.koEn("사진 한 장이 화보가 되는 과정 ↓", "How one photo becomes your next look ↓")
                    onClicked: page.toSection(lower.item?.journeySection)
                }
            }

            ScreenHost {
                id: heroHost
                x: heroBlock.wide ? heroBlock.width * 0.4 + 20 : 0
                y: heroBlock.wide ? 0 : intro.implicitHeight + 20
                width: heroBlock.wide ? heroBlock.width * 0.6 - 20 : heroBlock.width
                height: implicitHeight
                screen: page.model.carousel
            }

            ColumnLayout {
                id: narrowLines
                visible: !heroBlock.wide
                y: heroHost.y + heroHost.height + 12
                width: heroBlock.width
                spacing: 8
                AppText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Lang.koEn("내 사진으로 만나는 새로운 나", "Your photo. Your next look.") }
                CorvelButton {
                    objectName: "stage-photo-journey"
                    Layout.alignment: Qt.AlignHCenter
                    variant: ButtonVariant.Text
                    role: CorvelActionRole.Navigation
                    text: Lang.koEn("이용 방법", "How it works")
                    onClicked: page.toSection(lower.item?.journeySection)
                }
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: band.implicitHeight + 20
            contentWidth: band.implicitWidth
            clip: true
            Row {
                id: band
                y: 10
                spacing: 22
                Repeater {
                    model: ["FIND YOUR LOOK", "MAKE YOUR STAGE", "BE YOURSELF", "FIND YOUR LOOK", "MAKE YOUR STAGE", "BE YOURSELF"]
                    Row {
                        id: word
                        required property string modelData
                        spacing: 22
                        AppText { text: word.modelData; font.pixelSize: Theme.sizes.headlineSmall; font.weight: Font.Black; color: Glam.lilac; font.letterSpacing: 2 }
                        Icon { name: "auto_awesome"; color: Glam.lightGold; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }

        ColumnLayout {
            id: looks
            Layout.fillWidth: true
            spacing: 14
            ScreenHost { Layout.fillWidth: true; screen: page.model.headings[0] }
            // The rail starts at the fold; it comes right after the first frame.
            AfterFirstFrame {
                Layout.fillWidth: true
                Layout.preferredHeight: item ? item.implicitHeight : 0

                ScreenHost { screen: page.model.rail }
            }
            AppText { objectName: "stage-notice"; Layout.fillWidth: true; visible: text !== ""; text: page.model.notice; color: Glam.lightGold }
            AppText {
                Layout.fillWidth: true
                text: Lang.koEn("AI로 연출한 콘셉트 예시입니다. 제작 결과는 사진과 설정에 따라 달라질 수 있습니다.", "AI-styled concept previews. Results depend on your photo and settings.")
                color: Theme.colors.mutedText
                font.pixelSize: Theme.sizes.bodySmall
            }
        }

        // Below the fold: the studios, the steps, the films and the membership come right after the first frame.
        AfterFirstFrame {
            id: lower
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0

            ColumnLayout {
                readonly property Item journeySection: journey
                readonly property Item membershipSection: membership

                spacing: 28

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 14
                    ScreenHost { Layout.fillWidth: true; screen: page.model.headings[1] }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 16
                        StudioButton {
                            name: "makeup"
                            caption: "MAKE UP"
                            line: Lang.koEn("톤·눈매·립을 골라 사진 속 룩을 완성해요.", "Find your makeup look. Tone, eyes and lips.")
                            onClicked: page.model.detail()
                        }
                        StudioButton {
                            name: "film"
                            caption: "FILM"
                            line: Lang.koEn("완성한 룩으로 내가 주인공인 콘셉트 필름을.", "Your look. Your scene. Create a concept film.")
                            onClicked: page.model.film()
                        }
                    }
                }

                ColumnLayout {
                    id: journey
                    Layout.fillWidth: true
                    spacing: 12
                    ScreenHost { Layout.fillWidth: true; screen: page.model.headings[2] }
                    StepRow { number: "01"; heading: Lang.koEn("콘셉트 선택", "Choose a concept"); line: Lang.koEn("마음에 드는 장면부터 골라요.", "Find a scene that feels like you."); onClicked: page.toSection(looks) }
                    StepRow { number: "02"; heading: Lang.koEn("회원가입 · 이용 조건 확인", "Sign in and confirm"); line: Lang.koEn("계정과 필요한 동의를 확인해요.", "Review your account and required consent."); onClicked: page.model.account() }
                    StepRow { number: "03"; heading: Lang.koEn("내 사진 준비", "Prepare your photo"); line: Lang.koEn("선택한 콘셉트에서 사진 제작으로 이어가요.", "Continue with your selected concept."); onClicked: page.model.openSelected() }
                    StepRow { number: "04"; heading: Lang.koEn("새로운 나를 만나기", "Meet your new look"); line: Lang.koEn("완성한 사진과 영상은 MY에서 확인해요.", "See completed work in MY."); onClicked: page.model.my() }
                }

                ScreenHost { Layout.fillWidth: true; screen: page.model.templates }

                ColumnLayout {
                    id: membership
                    Layout.fillWidth: true
                    spacing: 14
                    ScreenHost { Layout.fillWidth: true; screen: page.model.headings[3] }
                    CorvelButton {
                        objectName: "stage-sign-in"
                        Layout.alignment: Qt.AlignLeft
                        role: CorvelActionRole.Guide
                        text: page.model.signedIn ? Lang.koEn("내 계정", "My account") : Lang.koEn("로그인 · 회원가입", "Sign in / join")
                        onClicked: page.model.account()
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    spacing: 10
                    Divider { Layout.fillWidth: true }
                    AppText { text: "SAME YOU. NEW STAGE."; font.weight: Font.Black; font.letterSpacing: 2; color: Glam.lilac }
                    RowLayout {
                        spacing: 8
                        NavLink { objectName: "stage-nav-my"; text: "MY"; onClicked: page.model.my() }
                        NavLink { objectName: "stage-nav-help"; text: Lang.koEn("고객센터", "HELP"); onClicked: page.model.help() }
                        NavLink { objectName: "stage-nav-home"; text: Lang.koEn("코르벨 홈 ↑", "HOME ↑"); onClicked: page.model.home() }
                    }
                }
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 84
        color: Theme.colors.background

        CorvelButton {
            objectName: "idol-entry-button"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 1052)
            height: 54
            role: CorvelActionRole.Guide
            busy: page.model.opening
            text: page.model.opening ? Lang.koEn("연결 중…", "Opening…") : Lang.koEn("선택한 콘셉트 보기", "Preview my selected concept")
            enabled: !page.model.opening && page.model.selectedId !== ""
            onClicked: page.model.openSelected()
        }
    }
}
