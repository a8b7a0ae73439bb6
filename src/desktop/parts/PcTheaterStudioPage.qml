import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcFrame16x9 {
    id: page

    required property PcPartModel model

    title: Pc.tr("공개 스튜디오", "OPEN STUDIO")
    body: PcPartFrame16x9 { anchors.fill: parent; model: page.model }
}
