import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Starvale.Ui

// A one-line field. Bind `text` and answer `textEdited`; Enter emits `accepted`.
T.TextField {
    id: control

    property string label
    property string helperText
    property string errorText
    property string iconName
    // The most UTF-16 units that it takes, shown by a counter; 0 for no limit.
    property int limit: 0
    property bool showCounter: limit > 0
    // Items at the end of the box, such as a FieldButton.
    property alias trailing: trailingRow.data

    implicitWidth: 280
    implicitHeight: Math.max(24, Math.ceil(contentHeight)) + topPadding + bottomPadding
    leftPadding: decoration.textLeft
    rightPadding: Math.max(16, trailingRow.width + 8)
    topPadding: decoration.textTop
    bottomPadding: decoration.textBottom + decoration.supportHeight
    maximumLength: limit > 0 ? limit : 32767
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.colors.text : Theme.colors.disabledText
    selectionColor: Theme.colors.primary
    selectedTextColor: Theme.colors.onPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.sizes.bodyLarge
    passwordCharacter: "•"
    selectByMouse: true
    hoverEnabled: true

    // `maximumLength` cuts through a surrogate pair, and half of one cannot be stored or sent.
    onTextEdited: {
        if (length === maximumLength && (text.charCodeAt(cursorPosition - 1) & 0xFC00) === 0xD800)
            remove(cursorPosition - 1, cursorPosition)
    }

    Layout.fillWidth: true
    Accessible.name: label || placeholderText
    ScreenReader.description: errorText || helperText

    background: FieldDecoration {
        id: decoration
        field: control
        // A Hangul syllable that is still being composed is not yet part of `text`.
        empty: control.length === 0 && control.preeditText === ""
        counterText: control.showCounter
            ? Math.min(control.limit, control.length + control.preeditText.length) + "/" + control.limit : ""
    }

    TextEditMenu {}

    Row {
        id: trailingRow
        x: control.width - width - 4
        y: Math.round((control.height - decoration.supportHeight - height) / 2)
    }
}
