import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// A plain page that lists the controls of one section. `title` is a source text.
Rectangle {
    id: page

    default property alias content: column.content
    property string title
    property alias spacing: column.spacing

    color: Theme.colors.background

    ScrollColumn {
        id: column
        anchors.fill: parent
        anchors.topMargin: bar.height
        maximumWidth: 688
        padding: 16
        spacing: 8
    }

    PageBar {
        id: bar
        title: Lang.tr(page.title)
        titleFont.pixelSize: 18
        ruleColor: Theme.colors.divider
        actions: [CorvelHomeAction {}, LanguageAction {}]
    }
}
