import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

PcViewerFrame {
    id: viewer

    required property PcImageViewerModel model

    title: model.title
    reference: model.path
    maximumWidth: 1440
    focus: true
    onCloseRequested: model.dismiss()
    Keys.onLeftPressed: model.step(-1)
    Keys.onRightPressed: model.step(1)

    AppText {
        objectName: "pc-viewer-position"
        Layout.rightMargin: 8
        text: viewer.model.position
        color: Glam.muted
    }

    FieldButton {
        objectName: "pc-viewer-previous"
        iconName: "chevron_left"
        tooltip: Lang.koEn("이전", "Previous")
        onClicked: viewer.model.step(-1)
    }

    FieldButton {
        objectName: "pc-viewer-next"
        iconName: "chevron_right"
        tooltip: Lang.koEn("다음", "Next")
        onClicked: viewer.model.step(1)
    }
}
