import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// The recommended film styles as poster cards: side by side, or one under the other with large text.
// Fixed: the style recommendation cards show their texts as written
ColumnLayout {
    id: list

    required property StyleRecommendationsModel model
    readonly property bool stacked: TextScale.exceeds(16, 24)

    objectName: "style-recommendations"
    visible: model.cards.length > 0
    spacing: 12

    AppText {
        Layout.fillWidth: true
        text: "답변에 맞춘 스타일 제안"
        color: Glam.lightGold
        font.pixelSize: Theme.sizes.titleMedium
        font.weight: Font.Bold
    }

    GridLayout {
        Layout.fillWidth: true
        columns: list.stacked ? 1 : 3
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: list.model.cards

            Panel {
                id: card

                required property var modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                radius: 16
                color: Glam.panel
                border.color: Glam.border

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    ContentImage {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: list.stacked ? 120 : Math.min(parent.width, 180)
                        Layout.preferredHeight: Layout.preferredWidth * 16 / 9
                        reference: card.modelData.poster
                        radius: 12
                        errorView: Item {
                            AppText {
                                anchors.centerIn: parent
                                width: parent.width - 12
                                text: "이미지를 불러오지 못했습니다."
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                color: Glam.muted
                            }
                        }
                    }

                    GlamGoldText {
                        Layout.fillWidth: true
                        text: card.modelData.title
                        size: Theme.sizes.titleMedium
                    }

                    AppText {
                        Layout.fillWidth: true
                        text: card.modelData.reason
                        wrapMode: Text.Wrap
                    }

                    CorvelButton {
                        objectName: "recommend-" + card.modelData.templateId
                        Layout.fillWidth: true
                        role: CorvelActionRole.Navigation
                        text: "이 스타일 선택"
                        onClicked: list.model.choose(card.modelData.templateId)
                    }
                }
            }
        }
    }

    AppText {
        Layout.fillWidth: true
        text: "선택 후 내 사진과 제작 조건을 확인합니다. 자동 생성은 하지 않습니다."
        color: Glam.muted
        font.pixelSize: Theme.sizes.bodySmall
        wrapMode: Text.Wrap
    }
}
