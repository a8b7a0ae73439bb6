import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// The five makeup close-ups over an intro picture, a look or a makeup film from the chosen one.
CorvelScaffold {
    id: page

    required property BeautyDetailStudioModel model

    objectName: "beauty-detail-studio"
    title: "Glimra"
    actions: [CorvelHomeAction {}]

    BeautyInfographicBackdrop {
        anchors.fill: parent
        anchors.bottomMargin: bottomBar.height
        contentId: "makeup.background"

        ScrollColumn {
            id: column
            objectName: "makeup-detail-scroll"
            anchors.fill: parent
            maximumWidth: 680
            spacing: 14

            AppText { text: "MAKE UP"; color: Glam.lightGold; font.letterSpacing: 2.4; font.pixelSize: Theme.sizes.labelMedium }
            AppText { Layout.fillWidth: true; text: page.model.title; font.pixelSize: Theme.sizes.headlineMedium; font.weight: Font.Bold }
            AppText { Layout.fillWidth: true; visible: text !== ""; text: page.model.copy; color: Theme.colors.mutedText }

            CorvelPageGuide {
                Layout.fillWidth: true
                pageKey: "makeup-detail"
                speaker: page.model.selected < 0 ? CorvelGuideSpeaker.Vevu : CorvelGuideSpeaker.Partner
                koreanText: page.model.selected < 0
                    ? "큰 사진을 좌우로 밀거나 아래 작은 사진을 눌러 보세요. 내 사진에서 강조하고 싶은 디테일을 고를 수 있어요."
                    : page.model.validScope
                        ? "사진을 만들려면 아래 ‘이 메이크업으로 시작’을, 메이크업 다이어리 영상을 만들려면 ‘메이크업 영상 안내’를 누르세요."
                        : "마음에 드는 예시를 눌러 크게 살펴보세요. 사진·영상 제작은 분야와 담당 코치가 연결된 상태에서 열려요."
                englishText: page.model.selected < 0
                    ? "Swipe the large photo or tap a thumbnail below to choose the detail you want to feature."
                    : page.model.validScope
                        ? "Use the first button below to make a photo with this look, or open the makeup video guide to start a Makeup Diary film."
                        : "Tap an example to see it up close. Photo and video creation are available when a discipline and coach are linked."
            }

            Item {
                objectName: "makeup-detail-preview"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(430, column.height * 0.7 * 9 / 16, parent.width)
                Layout.preferredHeight: width * 16 / 9

                Pager {
                    id: slider
                    objectName: "makeup-image-slider"
                    Accessible.name: Lang.koEn("메이크업 예시", "Makeup examples")
                    anchors.fill: parent
                    clip: true
                    readonly property int wanted: page.model.selected + 1
                    onWantedChanged: if (currentIndex !== wanted) currentIndex = wanted
                    onCurrentIndexChanged: page.model.selected = currentIndex - 1
                    Component.onCompleted: currentIndex = wanted
                    model: 6
                    delegate: FilmStudioImage {
                        required property int index
                        objectName: index === 0 ? "makeup.intro" : "makeup." + page.model.details[index - 1].key
                        width: slider.width
                        height: slider.height
                        entry: objectName
                        field: "image"
                        fallback: index === 0 ? "assets/images/makeup-campaign-15.png" : page.model.details[index - 1].image
                        fit: PictureFit.Contain
                        radius: 22
                        label: "MAKE UP large preview"
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 16
                CorvelIconButton {
                    objectName: "makeup-slide-previous"
                    iconName: "chevron_left"
                    tooltip: Lang.koEn("이전", "Previous")
                    enabled: page.model.selected >= 0
                    onClicked: page.model.selected = page.model.selected - 1
                }
                AppText { text: page.model.position; font.weight: Font.DemiBold }
                CorvelGuideTarget {
                    implicitWidth: next.implicitWidth
                    implicitHeight: next.implicitHeight
                    active: page.model.selected < 0
                    CorvelIconButton {
                        id: next
                        objectName: "makeup-slide-next"
                        iconName: "chevron_right"
                        tooltip: Lang.koEn("다음", "Next")
                        enabled: page.model.selected < 4
                        onClicked: page.model.selected = page.model.selected + 1
                    }
                }
            }

            AppText { Layout.fillWidth: true; visible: page.model.selected >= 0; text: page.model.detailTitle; font.pixelSize: Theme.sizes.titleLarge; font.weight: Font.Bold }
            AppText { Layout.fillWidth: true; visible: page.model.selected >= 0 && text !== ""; text: page.model.detailCopy; color: Theme.colors.mutedText }

            // The thumbnails, the film and the panels lie below the large preview: they come right after the
            // first frame.
            AfterFirstFrame {
                Layout.fillWidth: true
                Layout.preferredHeight: item ? item.implicitHeight : 900

                ColumnLayout {
                    width: parent ? parent.width : 0
                    spacing: 14

                    AppText { text: "PICK A DETAIL"; color: Glam.lightGold; font.letterSpacing: 2; font.pixelSize: Theme.sizes.labelMedium }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: 12
                        rowSpacing: 12

                        Repeater {
                            model: page.model.details

                            Pressable {
                                id: thumb
                                required property int index
                                required property var modelData
                                objectName: "makeup-detail-" + modelData.key
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                text: "MAKE UP " + modelData.label
                                radius: 16
                                borderColor: page.model.selected === index ? Glam.gold : Glam.rule
                                borderWidth: page.model.selected === index ? 3 : 1
                                ScreenReader.selected: page.model.selected === index
                                onClicked: {
                                    column.scrollTo(0)
                                    page.model.selected = index
                                }

                                ColumnLayout {
                                    width: thumb.width
                                    spacing: 6
                                    FilmStudioImage {
                                        Layout.fillWidth: true
                                        Layout.preferredHeight: width
                                        entry: "makeup." + thumb.modelData.key
                                        field: "image"
                                        fallback: thumb.modelData.image
                                        fit: PictureFit.Cover
                                        radius: 16
                                        label: thumb.modelData.label + " style preview"
                                    }
                                    AppText {
                                        Layout.fillWidth: true
                                        Layout.bottomMargin: 8
                                        horizontalAlignment: Text.AlignHCenter
                                        text: thumb.modelData.title
                                        font.weight: Font.DemiBold
                                    }
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: page.model.hasFilm
                        spacing: 8
                        FilmStudioImage {
                            Layout.fillWidth: true
                            Layout.preferredHeight: width * 9 / 16
                            entry: "makeup.transition"
                            field: "thumbnail"
                            fallback: "assets/images/makeup-campaign-14.png"
                            fit: PictureFit.Cover
                            radius: 16
                        }
                        CorvelButton {
                            objectName: "makeup-play-film"
                            Layout.alignment: Qt.AlignHCenter
                            variant: ButtonVariant.Outlined
                            role: CorvelActionRole.Guide
                            iconName: "play_arrow"
                            text: "PLAY FILM"
                            onClicked: page.model.playPublishedFilm()
                        }
                    }

                    ExpansionTile {
                        objectName: "makeup-steps"
                        Layout.fillWidth: true
                        title: "HOW IT WORKS"
                        AppText {
                            width: parent.width
                            text: Lang.tr("1. 원하는 디테일을 고르세요.") + "\n" + Lang.tr("2. 내 사진을 넣고 분위기를 정하세요.") + "\n"
                                + Lang.tr("3. 완성한 룩을 사진과 영상으로 만나보세요.")
                        }
                    }
                    ExpansionTile {
                        objectName: "makeup-qa"
                        Layout.fillWidth: true
                        title: "Q&A"
                        AppText {
                            width: parent.width
                            text: Lang.tr("예시를 그대로 따라야 하나요?") + "\n"
                                + Lang.tr("마음에 드는 분위기만 골라도 됩니다. 제작 화면에서 내 사진과 원하는 느낌을 정하세요.") + "\n\n"
                                + Lang.tr("사진 다음에는 어떤 영상을 만드나요?") + "\n"
                                + Lang.tr("피부, 눈, 입술과 제품을 가까이 보여주는 나만의 뷰티 영상을 준비합니다.")
                        }
                    }
                }
            }

            AppText {
                Layout.fillWidth: true
                visible: !page.model.validScope
                text: Lang.tr("분야를 다시 선택하면 제작을 시작할 수 있습니다.")
                color: Glam.lightGold
            }
            AppText {
                objectName: "makeup-detail-message"
                Layout.fillWidth: true
                visible: text !== ""
                text: page.model.message
                color: Theme.colors.error
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: buttons.implicitHeight + 28
        color: Theme.colors.background

        ColumnLayout {
            id: buttons
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 640)
            spacing: 8
            CorvelButton {
                objectName: "makeup-make-look"
                Layout.fillWidth: true
                role: CorvelActionRole.Generate
                busy: page.model.busy
                text: page.model.busy ? Lang.tr("연결 중…") : Lang.tr("이 메이크업으로 시작")
                enabled: !page.model.busy && page.model.validScope
                onClicked: page.model.makeLook()
            }
            CorvelButton {
                objectName: "makeup-create-film"
                Layout.fillWidth: true
                variant: ButtonVariant.Outlined
                role: CorvelActionRole.Navigation
                text: Lang.tr("메이크업 영상 안내")
                enabled: !page.model.busy && page.model.validScope
                onClicked: page.model.createFilm()
            }
        }
    }
}
