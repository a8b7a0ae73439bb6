import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

Rectangle {
    objectName: "pc-edit-banner"
    visible: Pc.editMode
    implicitHeight: 44
    color: PcColors.edit

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 10

        Icon {
            name: "edit"
            size: 18
            color: "white"
        }

        PcLine {
            Layout.fillWidth: true
            text: Lang.tr("편집 모드 — 분홍 테두리 이미지·영상, 또는 글자를 누르면 그 자리에서 바로 바꿉니다.")
            font.weight: Font.Bold
        }

        PcButton {
            objectName: "pc-edit-end"
            text: Lang.tr("편집 끝내기")
            fill: "white"
            minimumHeight: 32
            onClicked: Pc.editMode = false
        }
    }
}
