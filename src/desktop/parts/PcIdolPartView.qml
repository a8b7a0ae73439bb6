import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcIdolPage {
    id: view

    required property PcIdolPartModel model
    property alias sideExtra: part.sideExtra

    objectName: "pc-idol-" + model.pageName

    PcPartFrame16x9 { id: part; anchors.fill: parent; model: view.model }
}
