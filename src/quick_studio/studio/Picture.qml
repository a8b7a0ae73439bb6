import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A portrait frame of a local file or a stage picture, whose height follows the window.
// Fixed: the studio shows its picture texts as written
Item {
    id: frame

    property string file
    property string reference

    Layout.fillWidth: true
    implicitHeight: Math.max(150, Math.min(340, Window.height * 0.38))

    Rectangle { anchors.fill: parent; radius: 18; color: Qt.rgba(1, 1, 1, 0.06); border.color: Qt.rgba(1, 1, 1, 0.12) }

    ContentImage {
        anchors.fill: parent
        anchors.margins: 6
        visible: frame.file !== "" || frame.reference !== ""
        reference: frame.file !== "" ? frame.file : frame.reference
        label: "내 사진"
        fit: PictureFit.Contain
        radius: 14
    }

    AppText {
        anchors.centerIn: parent
        visible: frame.file === "" && frame.reference === ""
        text: "이미지를 불러오고 있어요."
        color: Theme.colors.mutedText
    }
}
