import QtQuick

// A black screen with rounded corners around its children. The bezel covers their square corners, which spares
// moving video a layer.
Rectangle {
    id: screen

    default property alias content: glass.data
    property color rimColor: "#33FFFFFF"
    property real rimWidth: 1
    readonly property int thickness: Math.ceil(radius * 0.3)

    radius: 14
    color: "black"

    data: [
        Item {
            id: glass
            anchors.fill: parent
            anchors.margins: screen.thickness
        },
        Rectangle {
            anchors.fill: parent
            radius: screen.radius
            color: "transparent"
            border.color: "black"
            border.width: screen.thickness
        },
        Rectangle {
            anchors.fill: parent
            radius: screen.radius
            color: "transparent"
            border.color: screen.rimColor
            border.width: screen.rimWidth
        }
    ]
}
