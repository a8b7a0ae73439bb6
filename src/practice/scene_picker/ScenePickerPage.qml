import QtQuick
import QtQuick.Layouts
import Starvale.Practice
import Starvale.Ui

// The interest check-in: three questions, then the practice scene with an optional look and framing. Its texts
// are shown as written.
// Fixed: the scene picker shows its texts as written
CorvelScaffold {
    id: page

    required property ScenePickerModel model

    // An answer or a scene: its title, its text and, once chosen, a caption.
    component OptionCard: GlamRimCard {
        id: card

        required property var modelData
        property bool selected: modelData.selected

        objectName: modelData.key
        text: modelData.title
        pressable: true
        enabled: !page.model.saving
        strong: selected
        padding: 20

        decoration: GradientBox {
            anchors.fill: parent
            visible: card.selected
            radius: card.contentRadius
            colors: ["#2EFFE08A", "#14FF7CC8"]
        }

        ColumnLayout {
            width: parent.width
            spacing: 8

            AppText {
                Layout.fillWidth: true
                text: card.modelData.title
                color: card.selected ? Glam.lightGold : Theme.colors.text
                font.pixelSize: Theme.sizes.titleLarge
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            AppText {
                Layout.fillWidth: true
                text: card.modelData.body
                color: Glam.muted
                font.pixelSize: Theme.sizes.bodyLarge
                wrapMode: Text.Wrap
            }
            RowLayout {
                visible: card.selected
                spacing: 6

                Icon { name: "check_circle"; size: 18; color: Glam.lightGold }
                AppText {
                    objectName: card.modelData.key + "-selected"
                    text: "선택했어요"
                    color: Glam.lightGold
                    font.pixelSize: Theme.sizes.labelLarge
                    font.weight: Font.Bold
                }
            }
        }
    }

    // A label over a row of chips, one an entry.
    component ChoiceRow: ColumnLayout {
        id: row

        property string label
        property string keyPrefix
        property var entries: []

        signal chosen(string key)

        Layout.fillWidth: true
        spacing: 8

        AppText {
            text: row.label
            color: Glam.lightGold
            font.pixelSize: Theme.sizes.labelLarge
            font.weight: Font.Bold
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: row.entries

                CorvelChip {
                    required property var modelData

                    objectName: row.keyPrefix + modelData.key
                    text: modelData.label
                    selected: modelData.selected
                    borderWidth: selected ? 2 : 1
                    borderColor: selected ? Glam.lightGold : enabled ? Theme.colors.chipBorder : Theme.colors.outline
                    enabled: !page.model.saving
                    onClicked: row.chosen(modelData.key)
                }
            }
        }
    }

    objectName: "scene-picker"
    title: page.model.replacement !== null ? "" : "MY INTEREST"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    ScreenHost {
        anchors.fill: parent
        visible: page.model.replacement !== null
        screen: page.model.replacement
    }

    ScrollColumn {
        id: body

        // Each step is read from its top.
        readonly property int step: page.model.step
        onStepChanged: contentY = 0

        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bottomBar.top }
        visible: page.model.replacement === null
        maximumWidth: 860
        padding: 28
        spacing: 16

        AppText {
            objectName: "scene-picker-coach"
            Layout.fillWidth: true
            visible: text !== ""
            text: page.model.coachName
            color: Glam.lilac
            font.pixelSize: Theme.sizes.titleMedium
            font.weight: Font.Bold
            font.letterSpacing: 1.2
        }

        GlamHoloPanel {
            seed: 23 + page.model.step

            ColumnLayout {
                width: parent.width
                spacing: 10

                AppText {
                    objectName: "scene-picker-step"
                    Layout.fillWidth: true
                    text: page.model.stepLine
                    color: Glam.lightGold
                    font.pixelSize: Theme.sizes.labelLarge
                    font.weight: Font.Bold
                    font.letterSpacing: 1
                }
                ProgressLine {
                    Layout.fillWidth: true
                    visible: page.model.step < 3
                    value: (page.model.step + 1) / 3
                }
                GlamGoldText {
                    objectName: "scene-picker-question"
                    Layout.fillWidth: true
                    text: page.model.question
                    size: Theme.sizes.headlineSmall
                    maxLines: 3
                }
                AppText {
                    Layout.fillWidth: true
                    visible: page.model.step < 3
                    text: "지금 더 해보고 싶은 쪽을 골라주세요."
                    color: Glam.muted
                    wrapMode: Text.Wrap
                }
            }
        }

        Repeater {
            model: page.model.cards

            OptionCard {
                onClicked: modelData.id !== undefined ? page.model.chooseScene(modelData.id)
                                                      : page.model.chooseAnswer(modelData.index)
            }
        }

        ExpansionTile {
            objectName: "scene-picker-chosen"
            Layout.fillWidth: true
            visible: page.model.step === 3
            iconName: "favorite"
            title: "내가 고른 관심"
            contentSpacing: 6

            Repeater {
                model: page.model.chosenLines

                AppText {
                    required property string modelData

                    Layout.fillWidth: true
                    text: modelData
                    color: Theme.colors.text
                    wrapMode: Text.Wrap
                }
            }
        }

        ExpansionTile {
            objectName: "scene-picker-settings"
            Layout.fillWidth: true
            visible: page.model.step === 3
            iconName: "tune"
            title: "촬영 설정 (선택)"
            contentSpacing: 14

            ChoiceRow {
                label: "분위기"
                keyPrefix: "scene-look-"
                entries: page.model.looks
                onChosen: key => page.model.chooseLook(key)
            }
            ChoiceRow {
                label: "구도"
                keyPrefix: "scene-framing-"
                entries: page.model.framings
                onChosen: key => page.model.chooseFraming(key)
            }
        }

        AppText {
            objectName: "scene-picker-error"
            Layout.fillWidth: true
            visible: text !== ""
            text: page.model.errorText
            color: Theme.colors.error
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    Rectangle {
        id: bottomBar

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: page.model.replacement === null
        height: visible ? 84 : 0
        color: "#E61C0A2E"

        Rectangle { width: parent.width; height: 1; color: "#40FFE08A" }

        RowLayout {
            anchors.centerIn: parent
            width: Math.min(860, parent.width - 56)
            spacing: 12

            CorvelButton {
                objectName: "interest-back"
                role: CorvelActionRole.Navigation
                variant: ButtonVariant.Outlined
                iconName: "arrow_back"
                text: "이전"
                enabled: page.model.canGoBack
                onClicked: page.model.goBack()
            }
            Item { Layout.fillWidth: true }
            CorvelButton {
                objectName: "interest-next"
                role: CorvelActionRole.Guide
                trailingIconName: page.model.step === 3 ? "play_arrow" : "arrow_forward"
                text: page.model.mainLabel
                busy: page.model.saving
                enabled: page.model.canGoOn
                onClicked: page.model.goOn()
            }
        }
    }
}
