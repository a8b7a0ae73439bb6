import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcIdolPartView {
    id: view

    sideExtra: PcDramaStrip { width: parent.width; model: view.model as PcDramaModel }
}
