import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A status: a bold title, a guide who explains it, and the children as a wrapping row of actions.
// `title` and `body` are source texts.
ColumnLayout {
    id: notice

    default property alias actions: actionRow.data
    property string title
    property string body

    spacing: 6

    AppText { Layout.fillWidth: true; text: Lang.tr(notice.title); font.bold: true; font.pixelSize: 16 }
    BasicCharacterGuide { screenId: "status-notice"; message: notice.body; announceNew: true }
    // Buttons bring most of their gap with them.
    Flow { id: actionRow; Layout.fillWidth: true; visible: children.length > 0; spacing: 2 }
}
