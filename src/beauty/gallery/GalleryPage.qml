import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The frame of the gallery's pages: one scrolling column, or only a notice while another member is signed in.
CorvelScaffold {
    id: page

    default property alias items: column.content
    property alias maximumWidth: column.maximumWidth
    readonly property alias controller: column
    property bool sameAccount

    Theme.name: "beauty"

    content: [
        GlamBackdrop { anchors.fill: parent; opacity: 0.55 },

        ScrollColumn {
            id: column
            anchors.fill: parent
            visible: page.sameAccount
            padding: 28
            spacing: 10
        },

        BasicCharacterGuide {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 28
            width: Math.min(parent.width - 56, 480)
            visible: !page.sameAccount
            screenId: "gallery-account"
            announceNew: true
            message: QT_TR_NOOP("현재 계정에서 보관함을 다시 열어 주세요.")
        }
    ]
}
