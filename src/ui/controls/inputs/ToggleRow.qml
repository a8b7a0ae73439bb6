import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Starvale.Ui

// What a check box, radio button and switch share: an `indicator` beside a wrapping `text` and `subtitle`.
//
// They show `checked` and never change it themselves: `toggleRequested(value)` asks the screen, so a choice
// that the model refuses (a consent, say) cannot appear as given. A screen reader hears each as a check box
// with its state, and its toggle action is a click.
T.CheckBox {
    id: control

    property string subtitle
    property bool indicatorAtEnd: false
    property color textColor: Theme.colors.text
    readonly property real indicatorRoom: implicitIndicatorWidth + (text ? spacing : 0)
    readonly property point indicatorPosition: Qt.point(
        indicatorAtEnd ? width - horizontalPadding - implicitIndicatorWidth : horizontalPadding,
        Math.round((height - implicitIndicatorHeight) / 2))

    signal toggleRequested(bool value)

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 12
    verticalPadding: 8
    leftPadding: horizontalPadding + (indicatorAtEnd ? 0 : indicatorRoom)
    rightPadding: horizontalPadding + (indicatorAtEnd ? indicatorRoom : 0)
    spacing: 14
    font.family: Theme.fontFamily
    font.pixelSize: Theme.sizes.bodyMedium
    opacity: enabled ? 1 : 0.5
    hoverEnabled: true
    nextCheckState: () => checkState
    onClicked: toggleRequested(!checked)

    Layout.fillWidth: text !== ""
    Accessible.name: text
    ScreenReader.description: subtitle
    ScreenReader.checkable: true
    ScreenReader.checked: checked
    Keys.onPressed: event => ButtonKeys.clickOnEnter(control, event)

    background: RowHighlight { button: control }

    contentItem: RowLayout {
        TitledText { title: control.text; subtitle: control.subtitle; font: control.font; color: control.textColor }
    }

    HandCursor {}
}
