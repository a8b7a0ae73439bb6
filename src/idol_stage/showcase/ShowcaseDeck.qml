import QtQuick
import Starvale.IdolStage
import Starvale.Ui

Item {
    id: root

    required property ShowcaseDeckModel model

    implicitWidth: 480
    implicitHeight: pager.height + (hint.visible ? hint.height : 0)

    Pager {
        id: pager
        objectName: "showcase-deck"
        Accessible.name: Lang.koEn("쇼케이스", "Showcase")
        width: root.width
        height: Math.max(250, Math.min(420, 0.46 * root.Window.height)) + 72
        interactive: count > 1
        activeFocusOnTab: count > 1
        model: root.model.cards

        delegate: Item {
            id: page

            required property var row
            required property int index

            width: pager.pageWidth
            height: pager.pageHeight

            ClipPreview {
                objectName: page.row.key
                anchors { top: parent.top; bottom: caption.top; horizontalCenter: parent.horizontalCenter }
                width: Math.min(page.width, height * 16 / 9)
                poster: page.row.poster
                text: page.row.label
                onClicked: root.model.play(page.index)
            }

            AppText {
                id: caption
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 4 }
                text: page.row.caption
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    AppText {
        id: hint
        y: pager.height
        width: root.width
        visible: pager.count > 1
        text: Lang.tr("%1 / %2  ·  옆으로 넘겨 다른 장면 보기").arg(pager.currentIndex + 1).arg(pager.count)
        color: Theme.colors.mutedText
        font.pixelSize: Theme.sizes.bodySmall
        horizontalAlignment: Text.AlignHCenter
    }
}
