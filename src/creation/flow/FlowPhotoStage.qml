import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// The chosen style, the member's photo, and the studio that fits the outcome.
ColumnLayout {
    id: photoStage

    required property CreationFlowModel model

    spacing: 16

    GlamRimCard {
        Layout.fillWidth: true
        radius: 20
        padding: 14
        strong: true

        RowLayout {
            width: parent.width
            spacing: 18

            ContentImage {
                objectName: "flow-style-poster"
                visible: photoStage.model.stylePoster !== ""
                Layout.preferredWidth: 120
                Layout.preferredHeight: 160
                reference: photoStage.model.stylePoster
                radius: 12
                alignY: 0.2
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                GlamGoldText { Layout.fillWidth: true; text: photoStage.model.styleTitle; size: Theme.sizes.headlineSmall }

                AppText {
                    Layout.fillWidth: true
                    text: Lang.tr(photoStage.model.outcomeLabel)
                    color: Glam.lilac
                    font.pixelSize: Theme.sizes.titleMedium
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    FlowPhotoBlock {
        Layout.fillWidth: true
        model: photoStage.model
        heading: QT_TR_NOOP("제작에 사용할 내 사진")
        uploadLabel: QT_TR_NOOP("사진 올리기")
    }

    AppText {
        Layout.fillWidth: true
        text: Lang.tr("메이크업·헤어·의상 참고 사진 (선택)")
        font.pixelSize: Theme.sizes.titleMedium
        font.weight: Font.DemiBold
    }

    AppText {
        Layout.fillWidth: true
        text: Lang.tr("추가 참고 사진을 반영하는 기능은 준비 중이에요.")
        color: Glam.muted
        font.pixelSize: Theme.sizes.bodyMedium
        wrapMode: Text.Wrap
    }

    CorvelButton {
        objectName: "flow-reference-soon"
        role: CorvelActionRole.Upload
        variant: ButtonVariant.Outlined
        text: Lang.tr("참고 사진 연결 준비 중")
        enabled: false
    }

    AppText { text: Lang.tr("이미지 1장"); color: Glam.lilac; font.pixelSize: Theme.sizes.bodyLarge }

    Flow {
        Layout.fillWidth: true
        spacing: 12

        CorvelButton {
            objectName: "flow-style-again"
            role: CorvelActionRole.Navigation
            variant: ButtonVariant.Outlined
            text: Lang.tr("스타일 다시 선택")
            enabled: !photoStage.model.busy
            onClicked: photoStage.model.move("styles")
        }

        CorvelGuideTarget {
            active: photoStage.model.destinationIsNext && !photoStage.model.busy

            CorvelButton {
                objectName: "flow-destination"
                role: CorvelActionRole.Navigation
                trailingIconName: "arrow_forward"
                text: photoStage.model.destinationLabel
                enabled: !photoStage.model.busy
                onClicked: photoStage.model.openDestination()
            }
        }
    }
}
