import QtQuick
import Starvale.Ui

// A whole page in the glam theme. Its children are the sections of one centred, scrolling column.
// Sections given as `side` make it a split page, on which the children are the main column.
Item {
    default property alias sections: body.main
    property alias side: body.side
    property alias split: body.split
    property alias mainOnLeft: body.mainLeft
    property alias clearsGuideTab: body.clearsGuideTab
    property alias mainKey: body.mainKey
    property alias spacing: body.spacing
    property alias title: bar.title
    property alias actions: bar.actions
    // The ScrollColumn of the children.
    readonly property alias controller: body.mainColumn

    Theme.name: "glam"

    GlamBackdrop {
        anchors.fill: parent
        anchors.topMargin: bar.height

        PcSplitBody {
            id: body
            anchors.fill: parent
            maximumWidth: 1180
            horizontalPadding: 32
            topPadding: 22
            bottomPadding: 40
        }
    }

    GlamAppBar { id: bar }
}
