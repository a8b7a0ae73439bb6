import QtQuick
import Starvale.Ui

// Two columns that scroll on their own: the children are the wide main one, and `side` the narrow one.
// While `split` is false the main column stands alone, centred, with the padding and width given here.
Rectangle {
    id: body

    default property alias main: mainScroll.content
    property alias side: sideScroll.content
    property bool split: side.length > 0
    property bool mainLeft: false
    // Ends the columns before the guides' tab at the window's right edge, for controls that do not scroll.
    property bool clearsGuideTab: false
    property bool tinted: false
    property alias mainKey: mainScroll.objectName
    property real spacing: 12
    readonly property alias mainColumn: mainScroll
    readonly property alias sideColumn: sideScroll

    property real maximumWidth: Infinity
    property real horizontalPadding: 24
    property real topPadding: 20
    property real bottomPadding: 32

    readonly property real rowX: split ? Math.round(Math.max(0, width - 1840) / 2) : 0
    readonly property real rowWidth: width - rowX - (split && clearsGuideTab ? Math.max(rowX, 50) : rowX)
    readonly property real sideWidth: !split ? 0 : width >= 1280 ? 460 : 360

    color: tinted && split ? "#E00D0A14" : "transparent"

    ScrollColumn {
        id: sideScroll
        x: body.rowX + (body.mainLeft ? mainScroll.width : 0)
        width: body.sideWidth
        height: body.height
        visible: body.split
        spacing: body.spacing
        leftPadding: body.mainLeft ? 12 : 24
        rightPadding: body.mainLeft ? 24 : 12
        topPadding: 20
        bottomPadding: 32
    }

    ScrollColumn {
        id: mainScroll
        x: body.rowX + (body.mainLeft ? 0 : body.sideWidth)
        width: body.rowWidth - body.sideWidth
        height: body.height
        spacing: body.spacing
        maximumWidth: body.split ? Infinity : body.maximumWidth
        leftPadding: body.split ? sideScroll.rightPadding : body.horizontalPadding
        rightPadding: body.split ? sideScroll.leftPadding : body.horizontalPadding
        topPadding: body.split ? sideScroll.topPadding : body.topPadding
        bottomPadding: body.split ? sideScroll.bottomPadding : body.bottomPadding
    }
}
