import QtQuick
import Starvale.Ui

// The one label. It is always plain text, so that nothing a service sends can be taken for markup.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: "#f3efe7"
    font.pixelSize: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
