import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Film
import Starvale.Ui

// "MAKE IT YOURS": the three main film templates, each titled in the gate faces.
ColumnLayout {
    id: strip

    required property FilmTemplateStripModel model
    readonly property size card: model.cardSize(Window.window ? Window.window.width : 1920)

    objectName: "film-template-strip"
    spacing: 14

    AppText {
        Layout.fillWidth: true
        text: Lang.tr("MAKE IT YOURS")
        font.pixelSize: 23
        font.weight: Font.DemiBold
    }

    ListView {
        Layout.fillWidth: true
        Layout.preferredHeight: strip.card.height
        orientation: ListView.Horizontal
        spacing: 12
        interactive: contentWidth > width
        clip: true
        model: strip.model.cards

        delegate: FilmTemplateCard {
            required property var modelData

            width: strip.card.width
            height: strip.card.height
            card: modelData
            metaHeight: strip.model.metaHeight()
            onClicked: strip.model.openCard(modelData.id)
        }
    }
}
