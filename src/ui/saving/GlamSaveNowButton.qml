import QtQuick
import QtQuick.Layouts
import Starvale.Ui

ColumnLayout {
    id: root

    required property GlamSaveNowModel model

    spacing: 2

    CorvelButton {
        objectName: root.model.buttonKey
        Layout.fillWidth: true
        variant: ButtonVariant.Outlined
        iconName: "download"
        text: root.model.label
        busy: root.model.busy
        enabled: !root.model.busy
        onClicked: root.model.save()
    }
    AppText {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.model.outcome
        font.pixelSize: Theme.sizes.bodySmall
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
