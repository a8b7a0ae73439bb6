import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// The three main styles, by title.
ColumnLayout {
    id: stage

    required property CreationFlowModel model

    spacing: 14

    AppText {
        Layout.fillWidth: true
        text: Lang.tr("현재 등록된 기본 스타일")
        font.pixelSize: Theme.sizes.titleLarge
        font.weight: Font.DemiBold
    }

    Flow {
        Layout.fillWidth: true
        spacing: 14

        Repeater {
            model: stage.model.styles

            CorvelButton {
                required property var modelData
                objectName: "flow-style-" + modelData.id
                role: CorvelActionRole.Navigation
                variant: ButtonVariant.Outlined
                minimumHeight: 56
                text: modelData.title
                enabled: !stage.model.busy
                onClicked: stage.model.selectStyle(modelData.id)
            }
        }
    }
}
