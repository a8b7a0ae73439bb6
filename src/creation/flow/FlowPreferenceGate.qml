import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// Optional taste examples, filtered by category.
ColumnLayout {
    id: gate

    required property CreationFlowModel model
    readonly property int columns: TextScale.exceeds(16, 24) ? 2 : 4

    spacing: 12

    AppText {
        Layout.fillWidth: true
        text: Lang.tr("원하는 분위기 더하기 · 선택사항")
        font.pixelSize: Theme.sizes.titleLarge
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: gate.model.tasteCategories

            CorvelChip {
                required property string modelData
                objectName: "flow-filter-" + index
                required property int index
                text: Lang.tr(modelData)
                selected: gate.model.tasteFilter === modelData
                enabled: !gate.model.busy
                onClicked: gate.model.chooseFilter(modelData)
            }
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: gate.columns
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: gate.model.tasteExamples

            Pressable {
                id: example

                required property var modelData

                objectName: modelData.id
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Lang.tr(modelData.label)
                enabled: !gate.model.busy
                radius: 14
                color: Glam.panel
                borderColor: modelData.picked ? "#EDF65E" : Glam.border
                borderWidth: modelData.picked ? 2 : 1
                hoverKind: CorvelHoverKind.Card
                Accessible.checkable: true
                Accessible.checked: modelData.picked
                onClicked: gate.model.toggleExample(modelData.id)

                ColumnLayout {
                    width: parent.width
                    spacing: 6

                    ContentImage {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(width * 1.1, 300)
                        Layout.margins: 6
                        Layout.bottomMargin: 0
                        reference: example.modelData.asset
                        radius: 10
                        alignY: 0.25
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 10
                        Layout.topMargin: 0

                        AppText {
                            Layout.fillWidth: true
                            text: Lang.tr(example.modelData.label)
                            font.pixelSize: Theme.sizes.bodyMedium
                            wrapMode: Text.Wrap
                        }

                        Icon {
                            name: example.modelData.picked ? "check_circle" : "add_circle_outline"
                            color: example.modelData.picked ? "#EDF65E" : Glam.muted
                            size: 20
                        }
                    }
                }
            }
        }
    }

    CorvelButton {
        objectName: "flow-clear-examples"
        role: CorvelActionRole.Navigation
        variant: ButtonVariant.Text
        text: Lang.tr("추가 예시 선택 지우기")
        enabled: !gate.model.busy
        onClicked: gate.model.clearExamples()
    }
}
