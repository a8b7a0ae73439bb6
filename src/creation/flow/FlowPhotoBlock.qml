import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// The member's photo as stored in the draft, the consent and the upload.
ColumnLayout {
    id: block

    required property CreationFlowModel model
    required property string heading
    required property string uploadLabel
    property bool offersUpload: true

    spacing: 10

    AppText {
        Layout.fillWidth: true
        text: Lang.tr(block.heading)
        font.pixelSize: Theme.sizes.titleMedium
        font.weight: Font.DemiBold
    }

    ContentImage {
        objectName: "flow-photo"
        visible: block.model.photoPath !== ""
        Layout.preferredWidth: 180
        Layout.preferredHeight: 240
        reference: block.model.photoPath
        radius: 14
        errorView: Item {
            Icon { anchors.centerIn: parent; name: "image_not_supported"; size: 40 }
            Component.onCompleted: block.model.sourceMissing()
        }
    }

    CorvelCheckBox {
        objectName: "flow-consent"
        visible: block.offersUpload
        Layout.fillWidth: true
        text: Lang.tr("사진을 서버로 전송하는 데 동의합니다. 제작은 다음 단계에서 확인합니다.")
        checked: block.model.consent
        enabled: !block.model.busy
        onToggleRequested: value => block.model.consent = value
    }

    CorvelButton {
        objectName: "flow-upload"
        visible: block.offersUpload
        role: CorvelActionRole.Upload
        variant: ButtonVariant.Outlined
        iconName: "upload"
        text: Lang.tr(block.uploadLabel)
        enabled: block.model.consent && !block.model.busy
        onClicked: block.model.upload()
    }
}
