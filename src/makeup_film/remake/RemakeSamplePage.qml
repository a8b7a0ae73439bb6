import QtQuick
import QtQuick.Layouts
import Starvale.MakeupFilm
import Starvale.Ui

// One template's sample film, muted, in the inline player frame.
Item {
    id: page

    required property RemakeSampleModel model

    objectName: "remake-sample"
    Theme.name: "glam"

    GlamBackdrop { anchors.fill: parent }

    Item {
        anchors { fill: parent; topMargin: bar.height + 20; bottomMargin: 24; leftMargin: 24; rightMargin: 24 }

        AppText {
            objectName: "remake-sample-message"
            anchors.centerIn: parent
            width: Math.min(parent.width, 560)
            visible: page.model.message !== ""
            text: page.model.message
            color: Glam.pink
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Spinner {
            anchors.centerIn: parent
            visible: page.model.message === "" && !page.model.ready
        }
        ScreenHost {
            anchors.centerIn: parent
            visible: page.model.message === "" && page.model.ready
            height: Math.min(parent.height, parent.width / page.model.aspectRatio)
            width: height * page.model.aspectRatio
            screen: page.model.frame
        }
    }

    GlamAppBar {
        id: bar
        title: page.model.title
    }
}
