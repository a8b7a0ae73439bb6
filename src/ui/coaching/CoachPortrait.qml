import QtQuick
import Starvale.Ui

// One coach's portrait on a dark ground. A cropped portrait keeps its upper part in view. Give it a size.
Rectangle {
    id: portrait

    property string image

    color: "#140A20"
    radius: 12
    Accessible.ignored: true

    component Placeholder: Column {
        property bool labelled: true

        anchors.centerIn: parent
        spacing: 4

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "person"
            size: Math.min(40, portrait.width / 2)
            color: Glam.muted
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: parent.labelled
            text: Lang.tr("사진 미등록")
            color: Glam.muted
            font.pixelSize: Theme.sizes.labelSmall
        }
    }

    Placeholder { visible: portrait.image === "" }

    ContentImage {
        anchors.fill: parent
        visible: portrait.image !== ""
        reference: portrait.image
        fit: CoachCards.portraitShownWhole(portrait.image) ? PictureFit.Contain : PictureFit.Cover
        alignY: -0.65
        radius: portrait.radius
        errorView: Item { Placeholder { labelled: false } }
    }
}
