import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcFit {
    id: view

    required property PcPartModel model

    objectName: "pc-theater"

    PcPartFrame16x9 { anchors.fill: parent; model: view.model }
}
