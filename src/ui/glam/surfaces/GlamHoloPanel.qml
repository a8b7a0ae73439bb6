import QtQuick
import Starvale.Ui

// The kit's showpiece: a strong rim card under a gold light and gold dust, whose pattern `seed` fixes.
GlamRimCard {
    id: panel

    property alias seed: dust.seed

    strong: true
    radius: 22
    padding: 18

    decoration: [
        GradientBox {
            anchors.fill: parent
            radius: panel.contentRadius
            colors: ["#40F2C25A", "#00F2C25A"]
            from: Qt.point(0, -1.2)
            reach: 1.1
        },
        // Dimmed, or a speck behind the text would read as a stroke of it.
        GlamDust { id: dust; anchors.fill: parent; anchors.margins: 5; opacity: 0.55 }
    ]
}
