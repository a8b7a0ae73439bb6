import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcViewerFrame {
    id: dialog

    required property PcLookPreviewModel model

    title: model.title
    reference: model.picture
    onCloseRequested: model.dismiss()

    PcButton {
        objectName: "look-use"
        Layout.rightMargin: 6
        text: Pc.tr("이 룩으로", "Use look")
        fill: Glam.gold
        minimumHeight: 38
        onClicked: dialog.model.useLook()
    }
}
