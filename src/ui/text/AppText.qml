import QtQuick
import Starvale.Ui

// The one label. It is always plain text, so that nothing a service sends can be taken for markup.
Text {
    id: label

    // Set once every binding of the label has given it its font.
    property bool labelMade: false
    // Bound to the text, so that a text in a script of its own has its face before the first layout.
    readonly property bool scriptFace: LabelFonts.follow(label, text)

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: Theme.colors.text
    font.pixelSize: Theme.sizes.bodyMedium
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Component.onCompleted: {
        labelMade = true;
        LabelFonts.prepare(label);
    }
}
