import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

// A view's title, with its children at the other end.
RowLayout {
    property alias title: label.text

    Layout.bottomMargin: 16
    spacing: 12

    Rectangle {
        implicitWidth: 4
        implicitHeight: 24
        radius: 2
        gradient: Gradient {
            GradientStop { position: 0; color: Glam.lightGold }
            GradientStop { position: 1; color: Glam.pink }
        }
    }

    PcLine {
        id: label
        Layout.fillWidth: true
        font.pixelSize: 22
        font.weight: Font.Black
    }
}
