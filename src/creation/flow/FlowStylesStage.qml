import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// The three main styles, by title.
ColumnLayout {
    id: styles

    required property CreationFlowModel model
    // With large text the cards stand one under the other, each a poster beside its title.
    readonly property bool stacked: TextScale.exceeds(16, 24)

    spacing: 14

    AppText {
        Layout.fillWidth: true
        text: Lang.tr("현재 등록된 기본 스타일")
        font.pixelSize: Theme.sizes.titleLarge
        font.weight: Font.DemiBold
    }

    GridLayout {
        Layout.fillWidth: true
        columns: styles.stacked ? 1 : 3
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            model: styles.model.styles

            Pressable {
                id: style

                required property var modelData

                objectName: "flow-style-" + modelData.id
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: modelData.title
                enabled: !styles.model.busy
                radius: 18
                color: Glam.panel
                borderColor: Glam.border
                hoverKind: CorvelHoverKind.Card
                onClicked: styles.model.selectStyle(modelData.id)

                GridLayout {
                    width: parent.width
                    columns: styles.stacked ? 2 : 1
                    columnSpacing: 16
                    rowSpacing: 10

                    ContentImage {
                        Layout.fillWidth: !styles.stacked
                        Layout.preferredWidth: styles.stacked ? 150 : -1
                        Layout.preferredHeight: styles.stacked ? 200 : Math.min(width * 1.25, 420)
                        Layout.margins: 8
                        Layout.bottomMargin: styles.stacked ? 8 : 0
                        reference: style.modelData.poster
                        radius: 14
                        alignY: 0.2
                    }

                    GlamGoldText {
                        Layout.fillWidth: true
                        Layout.margins: 12
                        Layout.topMargin: styles.stacked ? 12 : 0
                        text: style.modelData.title
                        size: Theme.sizes.titleLarge
                    }
                }
            }
        }
    }
}
