import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

// The finished makeover: one of three views, the choice between them, and the approval.
// Fixed: a piece of the makeover page, whose texts are Korean in every language.
GlamRimCard {
    id: card

    required property IdentityMakeoverModel model

    component Thumbnail: CorvelCard {
        id: thumbnail

        property alias picture: holder.data

        padding: 6

        ColumnLayout {
            spacing: 2

            Item { id: holder; implicitWidth: 110; implicitHeight: 100 }
            AppText { Layout.alignment: Qt.AlignHCenter; text: thumbnail.text }
        }
    }

    padding: 20
    glow: true

    ColumnLayout {
        width: parent.width
        spacing: 4

        GlamGoldText { Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false; text: "비포 · 애프터"; size: 26 }

        AppText {
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            text: "비교선을 좌우로 움직여 변화를 확인하세요."
            color: Glam.muted
            horizontalAlignment: Text.AlignHCenter
        }

        ScreenHost {
            Layout.fillWidth: true
            Layout.minimumHeight: screen ? 420 : 0
            visible: card.model.viewMode === IdentityMakeoverModel.Wipe
            screen: card.model.comparison
        }

        ContentImage {
            objectName: "makeover-photo-view"
            Layout.fillWidth: true
            Layout.preferredHeight: 420
            Layout.margins: 10
            visible: card.model.viewMode === IdentityMakeoverModel.Photo
            reference: card.model.photo
            fit: PictureFit.Contain
        }

        ScreenHost {
            objectName: "makeover-result-view"
            Layout.fillWidth: true
            Layout.preferredHeight: 420
            Layout.margins: 10
            visible: card.model.viewMode === IdentityMakeoverModel.Result
            screen: card.model.result
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 0

            Thumbnail {
                objectName: "makeover-show-photo"
                text: "원본"
                selected: card.model.viewMode === IdentityMakeoverModel.Photo
                picture: ContentImage { anchors.fill: parent; reference: card.model.photo; fit: PictureFit.Contain }
                onClicked: card.model.viewMode = IdentityMakeoverModel.Photo
            }

            Thumbnail {
                objectName: "makeover-show-result"
                text: "완성"
                selected: card.model.viewMode === IdentityMakeoverModel.Result
                picture: ScreenHost { anchors.fill: parent; screen: card.model.thumbnail }
                onClicked: card.model.viewMode = IdentityMakeoverModel.Result
            }

            ColumnLayout {
                Layout.leftMargin: 16
                Layout.preferredWidth: 280
                Layout.fillWidth: false
                spacing: 12

                CorvelButton {
                    objectName: "makeover-show-wipe"
                    Layout.fillWidth: true
                    reserveSpace: false
                    variant: ButtonVariant.Outlined
                    iconName: "compare"
                    text: "와이퍼로 비교"
                    onClicked: card.model.viewMode = IdentityMakeoverModel.Wipe
                }

                GlamJellyButton {
                    objectName: "makeover-approve"
                    Layout.fillWidth: true
                    label: "이 모습 사용하기"
                    enabled: !card.model.busy
                    onClicked: card.model.approve()
                }
            }
        }
    }
}
