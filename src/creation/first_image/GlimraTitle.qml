import QtQuick
import Starvale.Ui

// The brand line of the first-image pages: letter-spaced capitals, white with its last part in lime.
Row {
    Accessible.role: Accessible.Heading
    Accessible.name: "GLIMRA"

    AppText { text: "GLIM"; color: "white"; font.pixelSize: 13; font.letterSpacing: 5; font.weight: Font.DemiBold }
    AppText { text: "RA"; color: "#EDF65E"; font.pixelSize: 13; font.letterSpacing: 5; font.weight: Font.DemiBold }
}
