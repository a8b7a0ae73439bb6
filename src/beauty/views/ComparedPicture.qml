import QtQuick
import Starvale.Ui

// One side of a comparison. It is opaque, so the other side never shows through its margins.
Rectangle {
    id: side

    property string file
    property bool framed

    color: "#120A1C"

    ContentImage {
        anchors.fill: parent
        visible: !side.framed
        reference: side.framed ? "" : side.file
        fit: PictureFit.Contain
        gapless: true
        errorView: AppText {
            padding: 16
            text: Lang.tr("사진을 불러오지 못했어요.")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Loader {
        anchors.fill: parent
        active: side.framed
        sourceComponent: PortraitPreview { file: side.file }
    }
}
