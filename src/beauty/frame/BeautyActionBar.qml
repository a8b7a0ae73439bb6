import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The bottom bar of a studio: an optional note, the primary action, then further actions.
ColumnLayout {
    id: bar

    property string label
    property int role: CorvelActionRole.Guide
    property bool ready: true
    property bool busy: false
    property bool highlight: false
    property string badge
    property string note
    // Without a handler of `pressed`, set `hasAction` false.
    property bool hasAction: true
    signal pressed
    default property alias secondary: secondaryRow.data

    spacing: 10

    AppText {
        Layout.fillWidth: true
        visible: bar.note !== ""
        text: bar.note
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.sizes.bodySmall
        color: Theme.colors.mutedText
    }

    CorvelGuideTarget {
        Layout.fillWidth: true
        Layout.maximumWidth: 580
        Layout.alignment: Qt.AlignHCenter
        implicitHeight: primary.implicitHeight
        active: bar.highlight && bar.ready && !bar.busy && bar.hasAction

        CorvelActionButton {
            id: primary
            objectName: "beauty-primary-action"
            anchors.fill: parent
            label: bar.label
            role: bar.role
            busy: bar.busy
            costConfirmed: bar.ready
            costNote: bar.badge
            available: bar.hasAction
            onClicked: bar.pressed()
        }
    }

    RowLayout {
        id: secondaryRow
        Layout.alignment: Qt.AlignHCenter
        visible: children.length > 0
        spacing: 12
    }
}
