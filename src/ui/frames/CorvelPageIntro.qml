import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// The heading that opens a feature page: its stages, an optional picture and its title, all shown as given.
Column {
    id: intro

    property string title
    // Describes the page to a screen reader; it is not shown.
    property string body
    property string steps
    property string image

    spacing: 18
    bottomPadding: 24
    Layout.fillWidth: true

    AppText { width: intro.width; text: intro.steps; color: Brand.gold; font.pixelSize: 10; font.letterSpacing: 2 }

    ContentImage {
        width: intro.width
        height: 150
        visible: intro.image !== ""
        reference: intro.image
        alignY: -1
        radius: 8
    }

    AppText {
        width: intro.width
        text: intro.title
        color: Brand.ivory
        font.family: Theme.serifFamily
        font.pixelSize: 28
        Accessible.role: Accessible.Heading
        Accessible.description: intro.body
    }

    Rectangle { width: intro.width; height: 1; color: Brand.rule }
}
