import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A plain top bar: a title, and `actions` at its end. On a pushed page the application frame floats Home and Back
// over its left end, so the title moves to the centre.
ScreenPart {
    id: bar

    property string title
    // A small line above the title.
    property string overline
    property alias titleFont: titleText.font
    property alias titleColor: titleText.color
    default property alias actions: actionRow.data
    property alias color: ground.color
    property alias ruleColor: rule.color
    property bool centred: pushed
    readonly property real leadingRoom: pushed ? 230 : 24
    readonly property real trailingRoom: actionRow.width + 24

    width: parent?.width ?? 0
    implicitHeight: 64
    Layout.fillWidth: true

    Rectangle { id: ground; anchors.fill: parent; color: Theme.colors.background }
    Rectangle { id: rule; y: bar.height - 1; width: bar.width; height: 1; color: "transparent" }

    Column {
        readonly property int alignment: bar.centred ? Text.AlignHCenter : Text.AlignLeft

        x: bar.centred ? Math.max(bar.leadingRoom, bar.trailingRoom) : bar.leadingRoom
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, bar.width - x - (bar.centred ? x : bar.trailingRoom))
        spacing: 1

        AppText {
            width: parent.width
            visible: text !== ""
            text: bar.overline
            color: Brand.gold
            wrapMode: Text.NoWrap
            horizontalAlignment: parent.alignment
            font.family: Theme.serifFamily
            font.pixelSize: 10
            font.letterSpacing: 2.4
        }

        AppText {
            id: titleText
            objectName: "page-title"
            width: parent.width
            text: bar.title
            color: Theme.colors.appBarText
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            horizontalAlignment: parent.alignment
            font.pixelSize: 19
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
        }
    }

    RowLayout {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
    }
}
