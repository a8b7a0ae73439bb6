import QtQuick
import Starvale.Film
import Starvale.Ui

// The studio's mark and its name, for a top bar.
Row {
    spacing: 10

    Item {
        width: 28
        height: 28

        ContentImage {
            anchors.fill: parent
            reference: "assets/images/film-brand-logo.jpg"
            radius: 6
            errorView: null
            Accessible.ignored: true
        }
    }
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: "Glimra"
        color: Glam.lightGold
        font.pixelSize: 20
        font.weight: Font.Bold
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
