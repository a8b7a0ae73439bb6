import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A row of the outside services' logos, each of which opens that service's site. What does not fit scrolls
// sideways.
OfficialSites {
    id: links

    implicitWidth: row.width
    implicitHeight: row.height
    Layout.fillWidth: true

    ScrollArea {
        objectName: "official-site-scroll"
        anchors.fill: parent
        contentWidth: row.width

        Row {
            id: row
            padding: 3
            topPadding: 8
            bottomPadding: 8
            spacing: 6

            Repeater {
                model: links.sites

                Pressable {
                    id: site

                    required property var modelData

                    objectName: "official-site-" + modelData.slug
                    width: 48
                    height: 48
                    padding: 8
                    radius: 12
                    tooltip: modelData.name
                    hoverKind: CorvelHoverKind.Action
                    reserveSpace: false
                    onClicked: links.visit(modelData.slug)

                    ContentImage {
                        anchors.fill: parent
                        reference: site.modelData.logo
                        fit: PictureFit.Contain
                        radius: 7
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
