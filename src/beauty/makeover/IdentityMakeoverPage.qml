import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// Fixed: its texts are Korean in every language.
CorvelScaffold {
    id: page

    required property IdentityMakeoverModel model

    component Line: AppText {
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }

    objectName: "identity-makeover"
    title: "아름다운 내 모습"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScrollColumn {
        id: column
        anchors.fill: parent
        maximumWidth: 820
        padding: 28
        spacing: 18

        GlamHoloPanel {
            id: setUp
            seed: 14
            padding: 24

            ColumnLayout {
                width: parent.width
                spacing: 12

                Line {
                    text: "사진의 얼굴 특징과 분위기에 맞춰 헤어·메이크업·의상·배경을 정합니다. 원본은 보존합니다."
                    font.pixelSize: Theme.sizes.bodyLarge
                }

                Line { text: "내 원본 사진"; color: Glam.lightGold; font.weight: Font.Bold }

                ContentImage {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 220
                    reference: page.model.photo
                    label: "내 원본 사진"
                    fit: PictureFit.Contain
                    radius: 16
                }

                CorvelCheckBox {
                    objectName: "makeover-consent"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false
                    Layout.maximumWidth: parent.width
                    text: "내 사진을 AI 스타일 분석과 이미지 변환에 사용하는 데 동의합니다."
                    checked: page.model.consent
                    enabled: page.model.offersStart && !page.model.busy
                    onToggleRequested: value => page.model.consent = value
                }

                GlamJellyButton {
                    objectName: "makeover-start"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    Layout.maximumWidth: 420
                    visible: page.model.offersStart
                    label: "이미지 변환 시작"
                    enabled: page.model.consent && !page.model.busy
                    onClicked: page.model.generate()
                }

                ProgressLine { visible: page.model.working }
                Line { visible: page.model.working; text: "이미지를 변환하고 있어요. 완료 후 전후 모습을 비교해 주세요." }

                Line {
                    objectName: "makeover-error"
                    visible: text !== ""
                    text: page.model.error
                    color: Theme.colors.error
                    onVisibleChanged: if (visible) column.reveal(setUp)
                }

                Line {
                    visible: page.model.needsAttention
                    text: "요청 결과 확인이 필요합니다. 중복 생성하지 않고 기존 요청을 보존했습니다."
                    color: Glam.lightGold
                }
            }
        }

        Loader {
            Layout.fillWidth: true
            active: page.model.completed
            visible: active
            sourceComponent: MakeoverResult { model: page.model }
            // The result arrives below the fold.
            onLoaded: arrival.start()

            Timer { id: arrival; interval: 60; onTriggered: column.scrollTo(setUp.height + column.padding) }
        }

        GlamRimCard {
            padding: 20

            ColumnLayout {
                width: parent.width
                spacing: 10

                Line { text: "변화 GIF · 샘플"; color: Glam.lightGold; font.weight: Font.Bold }

                ContentImage {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 140
                    reference: "assets/images/makeover-sample.gif"
                    label: "변화 GIF · 샘플"
                    fit: PictureFit.Contain
                    radius: 12
                }

                Line { text: "개인 GIF는 별도 유료 기능으로 준비 중입니다. 자동 생성·차감되지 않습니다."; color: Glam.muted }
                Line {
                    text: "영상 길이와 관계없이 제작 요청 1건당 180P입니다. 이미지 변환 화면에서는 포인트를 차감하지 않습니다."
                    color: Glam.muted
                }
            }
        }
    }
}
