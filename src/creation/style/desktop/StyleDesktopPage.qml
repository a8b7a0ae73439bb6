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
        id: canvas
        anchors.fill: parent

        StyleCatalogPanel { model: page.model; width: Math.round(1180 * canvas.u); height: parent.height }
        StyleSelectionPanel {
            model: page.model
            x: Math.round(1204 * canvas.u)
            width: parent.width - x
            height: parent.height
        }
    }
}
