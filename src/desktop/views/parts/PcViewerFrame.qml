import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// A dialog that shows one picture as large as the window allows, under a title and the children.
Item {
    id: viewer

    default property alias actions: actionRow.data
    property alias title: label.text
    property alias reference: picture.reference
    property real maximumWidth: 1280

    signal closeRequested

    implicitWidth: Math.max(320, Math.min(maximumWidth, Window.width - 80, (Window.height - 80 - header.height) * 16 / 9))
    implicitHeight: header.height + Math.round(implicitWidth * 9 / 16)
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    // Deepens the navigator's scrim to nine tenths.
    Rectangle {
        anchors.centerIn: parent
        width: viewer.Window.width + 2
        height: viewer.Window.height + 2
        color: "#B6000000"
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        radius: 16
        color: PcColors.bar
        border.color: Glam.rule
    }

    RowLayout {
        id: header
        x: 20
        width: viewer.width - 28
        height: 60
        spacing: 4

        PcLine {
            id: label
            objectName: "pc-viewer-title"
            Layout.fillWidth: true
            font.pixelSize: 17
            font.weight: Font.ExtraBold
        }

        RowLayout {
            id: actionRow
            Layout.fillWidth: false
            spacing: 4
        }

        FieldButton {
            objectName: "pc-viewer-close"
            iconName: "close"
            tooltip: Pc.tr("닫기", "Close")
            onClicked: viewer.closeRequested()
        }
    }

    Rectangle {
        anchors.fill: picture
        radius: 15
        color: "black"
    }

    PcImage {
        id: picture
        objectName: "pc-viewer-picture"
        anchors.fill: parent
        anchors.topMargin: header.height
        bottomRadius: 15
    }
}
