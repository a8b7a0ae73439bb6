import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcIdolPartView {
    id: view

    // Ten sets with their pictures: a frame after the page.
    sideExtra: AfterFirstFrame {
        width: parent.width

        PcDramaStrip { model: view.model as PcDramaModel }
    }
}
