import QtQuick
import Starvale.Ui

// The one label. It is always plain text, so that nothing a service sends can be taken for markup.
Text {
    id: label

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: Theme.colors.text
    font.pixelSize: Theme.sizes.bodyMedium
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Component.onCompleted: LabelFonts.prepare(label)
}
