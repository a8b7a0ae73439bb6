import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Starvale.Ui

// A field that offers the entries of `model`. Bind `currentIndex` and answer `activated(index)`.
T.ComboBox {
    id: control

    property string label
    property string helperText
    property string errorText
    property string iconName
    property string placeholderText

    implicitWidth: 240
    implicitHeight: 24 + topPadding + bottomPadding
    leftPadding: decoration.textLeft
    rightPadding: 44
    topPadding: decoration.textTop
    bottomPadding: decoration.textBottom + decoration.supportHeight
    font.family: Theme.fontFamily
    font.pixelSize: Theme.sizes.bodyLarge
    hoverEnabled: true

    Layout.fillWidth: true
    Accessible.name: label || displayText

    background: FieldDecoration {
        id: decoration
        field: control
        empty: control.displayText === ""
    }

    contentItem: AppText {
        text: control.displayText
        font: control.font
        color: control.enabled ? Theme.colors.text : Theme.colors.disabledText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    indicator: Icon {
        x: control.width - 36
        y: 16
        name: control.popup.visible ? "arrow_drop_up" : "arrow_drop_down"
        color: Theme.colors.fieldIcon
    }

    delegate: PopupMenuItem {
        required property int index

        width: ListView.view.width
        text: control.model ? control.textAt(index) : ""
        checked: control.currentIndex === index
        highlighted: control.highlightedIndex === index
    }

    popup: T.Popup {
        y: control.height - decoration.supportHeight + 4
        width: control.width
        height: Math.min(contentItem.implicitHeight + 2 * padding, 380)
        margins: 8
        padding: 6
        background: MenuSurface {}
        contentItem: MenuList { model: control.delegateModel; currentIndex: control.highlightedIndex }
    }

    HandCursor {}
}
