import QtQuick
import QtQuick.Layouts
import Starvale.IdolStage
import Starvale.Ui

// A small caption over a two-line heading, the second line in lavender, and an optional text.
ColumnLayout {
    id: heading

    required property StageHeadingModel model

    spacing: 8

    AppText { text: heading.model.eyebrow; color: Glam.lightGold; font.letterSpacing: 2.4; font.pixelSize: Theme.sizes.labelMedium; font.weight: Font.DemiBold }
    AppText { Layout.fillWidth: true; text: heading.model.firstLine; font.pixelSize: Theme.sizes.headlineMedium; font.weight: Font.Bold }
    AppText { Layout.fillWidth: true; text: heading.model.secondLine; font.pixelSize: Theme.sizes.headlineMedium; font.weight: Font.Bold; color: Glam.lilac }
    AppText { Layout.fillWidth: true; visible: text !== ""; text: heading.model.body; color: Theme.colors.mutedText }
}
