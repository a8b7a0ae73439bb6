import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Starvale.Ui

// A field of several lines that grows with its text. Bind `text` and answer `textEdited`.
T.TextArea {
    id: control

    property string label
    property string helperText
    property string errorText
    property string iconName
    // The most UTF-16 units that it takes, shown by a counter; 0 for no limit.
    property int limit: 0
    property bool showCounter: limit > 0
    property int minimumLines: 3

    signal textEdited

    // Drops the end of what was just entered, never half of a surrogate pair.
    function dropExcess() {
        const excess = length - limit
        const end = cursorPosition >= excess ? cursorPosition : length
        const splitsPair = (text.charCodeAt(end - excess) & 0xFC00) === 0xDC00
        remove(end - excess - (splitsPair ? 1 : 0), end)
    }

    implicitWidth: 280
    implicitHeight: Math.ceil(Math.max(minimumLines * font.pixelSize * 1.5, contentHeight)) + topPadding + bottomPadding
    leftPadding: decoration.textLeft
    rightPadding: 16
    topPadding: decoration.textTop
    bottomPadding: Math.max(10, decoration.textBottom) + decoration.supportHeight
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: enabled ? Theme.colors.text : Theme.colors.disabledText
    selectionColor: Theme.colors.primary
    selectedTextColor: Theme.colors.onPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.sizes.bodyLarge
    selectByMouse: true
    hoverEnabled: true
    activeFocusOnTab: true

    onTextChanged: {
        if (!activeFocus && !persistentSelection) // The context menu holds the focus while it edits.
            return
        if (limit > 0 && length > limit)
            dropExcess()
        else
            textEdited()
    }

    Layout.fillWidth: true
    Accessible.name: label || placeholderText
    ScreenReader.description: errorText || helperText
    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

    background: FieldDecoration {
        id: decoration
        field: control
        empty: control.length === 0 && control.preeditText === ""
        counterText: control.showCounter
            ? Math.min(control.limit, control.length + control.preeditText.length) + "/" + control.limit : ""
    }

    TextEditMenu {}
}
