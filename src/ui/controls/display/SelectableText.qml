import QtQuick
import Starvale.Ui

// Plain text that can be selected and copied.
TextEdit {
    readOnly: true
    selectByMouse: true
    selectByKeyboard: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: Theme.colors.text
    selectionColor: Theme.colors.primary
    selectedTextColor: Theme.colors.onPrimary
    font.pixelSize: Theme.sizes.bodyMedium

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TextEditMenu {}
}
