import QtQuick
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// The catalogue on the left, and on the right what the member has chosen.
PcFrame16x9 {
    id: page

    required property StyleEntryModel model

    title: Lang.koEn("사진선택", "PHOTO SELECT")
    body: ScaledCanvas {
        anchors.fill: parent

        StyleCatalogPanel { model: page.model; width: 1180; height: parent.height }
        StyleSelectionPanel { model: page.model; x: 1204; width: parent.width - x; height: parent.height }
    }
}
