import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Starvale.Ui

// Bind `value` and answer `moved`. With a `stepSize` it snaps, and shows `valueText` while it is moved.
T.Slider {
    id: control

    // The accessible name.
    property string label
    property string valueText
    property color color: Theme.colors.slider
    property color trackColor: Theme.colors.sliderTrack

    implicitWidth: horizontal ? 200 : 36
    implicitHeight: horizontal ? 36 : 200
    padding: 6
    snapMode: T.Slider.SnapAlways
    opacity: enabled ? 1 : 0.45
    hoverEnabled: true

    Layout.fillWidth: horizontal
    Accessible.name: label

    background: Rectangle {
        x: control.horizontal ? control.leftPadding + 9 : Math.round((control.width - width) / 2)
        y: control.horizontal ? Math.round((control.height - height) / 2) : control.topPadding + 9
        width: control.horizontal ? control.availableWidth - 18 : 3
        height: control.horizontal ? 3 : control.availableHeight - 18
        radius: 1.5
        color: control.trackColor

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width * (control.horizontal ? control.position : 1)
            height: parent.height * (control.horizontal ? 1 : control.position)
            radius: 1.5
            color: control.color
        }
    }

    handle: Rectangle {
        x: control.leftPadding + (control.availableWidth - width) * (control.horizontal ? control.visualPosition : 0.5)
        y: control.topPadding + (control.availableHeight - height) * (control.horizontal ? 0.5 : control.visualPosition)
        implicitWidth: 18
        implicitHeight: 18
        radius: 9
        color: control.color

        Rectangle {
            anchors.fill: parent
            anchors.margins: -7
            visible: control.enabled && (control.hovered || control.pressed || control.visualFocus)
            radius: 16
            color: Qt.alpha(control.color, control.pressed ? 0.3 : 0.16)
            border.color: Theme.colors.focusRing
            border.width: control.visualFocus ? 2 : 0
        }

        Loader {
            active: control.stepSize > 0 && control.valueText !== "" && (control.pressed || control.visualFocus)
            sourceComponent: CorvelToolTip {
                parent: control.handle
                y: -height - 10
                delay: 0
                text: control.valueText
                visible: true
            }
        }
    }

    HandCursor {}
}
