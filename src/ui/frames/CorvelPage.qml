import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A simple page: the branded bar with the language button, and its children in a narrow column under the title.
CorvelScaffold {
    id: page

    default property alias sections: column.content
    property alias spacing: column.spacing
    property alias maximumWidth: column.maximumWidth

    actions: LanguageAction {}

    ScrollColumn {
        id: column
        anchors.fill: parent
        maximumWidth: 672
        bottomPadding: 48

        AppText {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            text: page.title
            color: Brand.ivory
            font.family: Theme.serifFamily
            font.pixelSize: Theme.sizes.headlineMedium
        }
    }
}
