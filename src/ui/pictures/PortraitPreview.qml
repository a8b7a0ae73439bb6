import QtQuick
import Starvale.Ui

// A portrait from `file`, or from the stage image `imageRef`, inside its reviewed frame. Give it a size.
Item {
    id: preview

    property alias file: picture.file
    property alias imageRef: picture.imageRef
    property bool showUnreviewedNote: false

    PortraitPicture {
        id: picture

        objectName: "portrait-pixels"
        anchors.fill: parent
        visible: ready
    }
    Spinner {
        anchors.centerIn: parent
        visible: picture.loading
        size: 20
    }
    AppText {
        anchors.centerIn: parent
        width: parent.width - 16
        visible: picture.failed
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Lang.tr("사진을 불러오지 못했어요.")
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: note.height + 10
        visible: preview.showUnreviewedNote && picture.ready && !picture.reviewed
        color: "#B3000000"

        AppText {
            id: note

            anchors.centerIn: parent
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: "white"
            text: Lang.tr("구도 확인 전 · 원본 전체")
        }
    }
}
