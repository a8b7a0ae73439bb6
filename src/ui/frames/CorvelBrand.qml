import QtQuick
import Starvale.Ui

// The crest, `size` square, and the brand word.
Row {
    id: brand

    property real size: 48

    spacing: 10

    ContentImage {
        width: brand.size
        height: brand.size
        reference: "assets/images/corvel-crest.png"
        fit: PictureFit.Contain
    }

    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: Brand.word
        color: Brand.gold
        font.family: Theme.serifFamily
        font.pixelSize: 16
        font.letterSpacing: 2.2
    }
}
