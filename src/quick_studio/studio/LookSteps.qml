import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The brief's steps of the look, folded under one row.
// Fixed: the studio shows the steps' heading as written
ExpansionTile {
    id: tile

    property var steps: []

    Layout.fillWidth: true
    title: "이 룩 따라 하기 · 기초부터 마무리까지"

    Repeater {
        model: tile.steps
        ColumnLayout {
            id: step
            required property var modelData
            Layout.fillWidth: true
            spacing: 2
            AppText { text: step.modelData.label; font.weight: Font.Bold }
            AppText { Layout.fillWidth: true; text: step.modelData.guide; color: Theme.colors.mutedText }
        }
    }
}
