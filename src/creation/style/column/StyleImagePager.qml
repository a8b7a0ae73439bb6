import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Desktop
import Starvale.Ui

// The catalogue, six cards a page. A page exists only while it is in view.
Column {
    id: root

    required property StyleEntryModel model
    readonly property StyleColumn column: model.column
    // Room for a lifted card, which the pager would cut off.
    readonly property real inset: 6
    readonly property real cellWidth: (width - 2 * inset - 12) / 2
    readonly property real cellHeight: cellWidth / 1.18

    Pager {
        id: pager
        objectName: "style-six-card-pages"
        width: root.width
        height: 3 * root.cellHeight + 20 + 2 * root.inset
        cacheBuffer: 0
        // Laid out at no width, every page would fit and be made.
        model: width > 0 ? root.column.pageCount : 0
        Accessible.name: Lang.koEn("스타일 이미지", "Style images")
        Accessible.description: root.column.pageLine
        onCurrentIndexChanged: root.column.pageIndex = currentIndex

        delegate: Grid {
            id: sheet

            required property int index

            width: pager.pageWidth
            height: pager.pageHeight
            padding: root.inset
            columns: 2
            columnSpacing: 12
            rowSpacing: 10

            Repeater {
                model: root.column.cardsOfPage(sheet.index, Lang.code)

                CorvelGuideTarget {
                    id: target

                    required property var modelData

                    objectName: "style-choice-" + modelData.key
                    width: root.cellWidth
                    height: root.cellHeight
                    active: false

                    StyleImageCard {
                        row: target.modelData
                        selected: root.column.selectedIds.includes(row.key)
                        onClicked: root.model.toggle(row.key)
                    }
                }
            }
        }
    }

    RowLayout {
        width: root.width

        CorvelIconButton {
            objectName: "style-previous-page"
            iconName: "arrow_back"
            tooltip: Lang.tr("이전 이미지")
            enabled: root.column.pageIndex >= 1
            onClicked: pager.previous()
        }

        Column {
            Layout.fillWidth: true
            spacing: 6

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 9
                spacing: 14

                Repeater {
                    model: root.column.dots

                    Rectangle {
                        required property int modelData
                        readonly property bool current: modelData === root.column.pageIndex

                        y: (9 - height) / 2
                        width: current ? 9 : 6
                        height: width
                        radius: width / 2
                        color: current ? PcColors.lime : Theme.colors.outline
                    }
                }
            }

            AppText {
                objectName: "style-page-line"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.column.pageLine
                color: Theme.colors.mutedText
                font.pixelSize: Theme.sizes.bodySmall
            }
        }

        CorvelIconButton {
            objectName: "style-next-page"
            iconName: "arrow_forward"
            tooltip: Lang.tr("다음 이미지")
            enabled: root.column.pageIndex + 1 < root.column.pageCount
            onClicked: pager.next()
        }
    }
}
