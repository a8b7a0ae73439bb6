import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// A `CorvelNotice` on a tinted panel. Its children are the notice's actions.
Panel {
    id: panel

    default property alias actions: notice.actions
    property alias title: notice.title
    property alias body: notice.body
    property color tint: Glam.gold

    radius: 16
    color: Qt.alpha(tint, 0.08)
    border.color: Qt.alpha(tint, 0.45)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: Lang.tr(title)

    content: CorvelNotice { id: notice; width: parent.width }
}
