import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A summary card with a round emblem. Its four texts are shown as given.
Panel {
    id: card

    property alias title: titleText.text
    property alias headline: headlineText.text
    property alias body: bodyText.text
    property alias status: statusText.text
    readonly property bool narrow: width < 600
    readonly property real emblemSize: Math.max(56, Math.min(96, width * 0.22))

    implicitWidth: 390
    padding: narrow ? 16 : 24
    radius: 16
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.tint(card.color, Qt.alpha(card.Theme.colors.primary, 0.1)) }
        GradientStop { position: 1; color: card.color }
    }
    Layout.fillWidth: true

    RowLayout {
        width: parent.width
        spacing: card.narrow ? 14 : 24

        Rectangle {
            implicitWidth: card.emblemSize
            implicitHeight: card.emblemSize
            radius: width / 2
            color: Theme.colors.background
            border.color: Qt.alpha(Theme.colors.primary, 0.35)

            Icon { anchors.centerIn: parent; name: "task_alt"; size: 36; color: Theme.colors.primary }
        }

        ColumnLayout {
            spacing: 4

            Line { id: titleText; color: Theme.colors.primary; font.pixelSize: 24; font.weight: Font.ExtraBold }
            Line { id: headlineText; color: "white"; font.pixelSize: card.narrow ? 18 : 22; font.bold: true }
            Line { id: bodyText; visible: text !== "" }
            Line { id: statusText; color: Theme.colors.primary; font.pixelSize: 12 }
        }
    }

    component Line: AppText { Layout.fillWidth: true }
}
