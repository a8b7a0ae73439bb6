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
    // Darker towards the bottom, where a stage picture may carry a legend of its own that must not read as
    // a control.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#99000000" }
            GradientStop { position: 0.7; color: "#A6000000" }
            GradientStop { position: 0.86; color: "#E6000000" }
        }
    }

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
