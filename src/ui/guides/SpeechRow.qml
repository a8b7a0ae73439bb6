import QtQuick
import Starvale.Ui

// A row as wide as its parent: room for a portrait, and beside it a gold `title` over the children.
Item {
    default property alias content: column.data
    property alias portrait: portraitHolder.data
    property alias title: titleText.text
    property alias titleColor: titleText.color
    property alias titleFont: titleText.font

    width: parent.width
    implicitHeight: Math.max(portraitHolder.height, column.height)

    ContentHolder { id: portraitHolder }

    Column {
        id: column
        x: portraitHolder.width + 10
        width: parent.width - x
        spacing: 3

        AppText { id: titleText; width: parent.width; color: Glam.lightGold; font.pixelSize: 12; font.weight: Font.Black }
    }
}
