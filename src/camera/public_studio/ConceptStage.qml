import QtQuick
import Starvale.Ui

// A full dark page whose picture reaches behind its translucent bar; the children sit below the bar.
Rectangle {
    id: stage

    default property alias content: body.data
    property string title
    property string background

    color: "#FF07060A"
    Theme.name: "glam"

    ContentImage {
        objectName: "concept-background"
        anchors.fill: parent
        reference: stage.background
        fit: PictureFit.Cover
        Accessible.ignored: true
    }
    Rectangle { anchors.fill: parent; color: "#99000000" }

    PageBar {
        id: bar
        z: 1
        implicitHeight: 62
        color: "#B3000000"
        title: Lang.tr(stage.title)
        overline: "STARVALE"
        titleColor: Brand.ivory

        CorvelHomeAction {}
        LanguageAction {}
    }
    Item { id: body; anchors.fill: parent; anchors.topMargin: bar.height }
}
