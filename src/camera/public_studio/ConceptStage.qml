import QtQuick
import Starvale.Ui

// A full dark page whose picture reaches behind its translucent bar; the children sit below the bar.
Rectangle {
    id: stage

    default property alias content: body.data
    property string title
    property string background
    // With the picture's proportion, only `backgroundPart` of it (fractions of its size) covers the page, centred;
    // the rest, such as a map or a legend drawn into the picture, lies outside.
    property real backgroundAspect: 0
    property rect backgroundPart: Qt.rect(0, 0, 1, 1)

    color: "#FF07060A"
    Theme.name: "glam"
    clip: true

    ContentImage {
        readonly property rect part: stage.backgroundPart
        readonly property bool cut: stage.backgroundAspect > 0

        objectName: "concept-background"
        width: cut ? Math.max(stage.width / part.width, stage.height * stage.backgroundAspect / part.height) : stage.width
        height: cut ? width / stage.backgroundAspect : stage.height
        x: cut ? -part.x * width - (part.width * width - stage.width) / 2 : 0
        y: cut ? -part.y * height - (part.height * height - stage.height) / 2 : 0
        reference: stage.background
        fit: cut ? PictureFit.Fill : PictureFit.Cover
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
