import QtQuick
import Starvale.Ui

// The gold ground of a main button, filling its parent. Write on it in `Glam.goldInk`.
GradientBox {
    anchors.fill: parent
    colors: ["#FFF1C4", Glam.gold, "#D9A03C"]
    from: Qt.point(0, -1)
    to: Qt.point(0, 1)
}
