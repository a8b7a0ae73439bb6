import QtQuick
import Starvale.Ui

// An icon of the Material set by `name`, in a square of `size`. Decorative: name the control around it.
Item {
    id: icon

    property string name
    property real size: 24
    property color color: Theme.colors.icon

    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph

        anchors.centerIn: parent
        text: IconFont.ligature(icon.name)
        textFormat: Text.PlainText
        color: icon.color
        font.family: IconFont.family
        font.pixelSize: Math.max(1, Math.round(icon.size))
        Accessible.ignored: true
        Component.onCompleted: LabelFonts.prepare(glyph)
    }
}
