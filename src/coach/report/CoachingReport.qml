import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// The coaching part of an analysis, as a column of texts.
ColumnLayout {
    id: report

    required property CoachingReportModel model

    objectName: "coaching-report"
    spacing: 4

    Repeater {
        model: report.model.lines

        delegate: AppText {
            required property var modelData

            Layout.fillWidth: true
            Layout.preferredHeight: modelData.style === "gap" ? 8 : implicitHeight
            text: modelData.text
            color: modelData.style === "heading" ? Glam.lightGold : Theme.colors.text
            font.pixelSize: modelData.style === "heading" ? Theme.sizes.titleMedium : Theme.sizes.bodyMedium
            font.weight: modelData.style === "body" ? Font.Normal : Font.Bold
            wrapMode: Text.Wrap
        }
    }
    // Given more height than it needs, the report stays at the top.
    Item { Layout.fillHeight: true }
}
