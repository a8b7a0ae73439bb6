import QtQuick
import QtQuick.Templates as T
import Starvale.Ui

// Lies above every page with one tab at its right edge, which calls the guides and can be dragged along the edge.
GuideCallState {
    id: root

    T.Button {
        id: tab
        objectName: "glam-guide-call"
        anchors.right: parent.right
        y: Math.round(root.tabTop)
        visible: !root.calling
        implicitWidth: 70
        implicitHeight: 70
        padding: 8
        clip: true
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        text: Lang.koEn("안내 부르기", "Call a guide")
        onClicked: root.call()
        Accessible.name: text
        Keys.onPressed: event => ButtonKeys.clickOnEnter(tab, event)

        // Its right corners are square: the round end of a longer pill is all that shows.
        background: Item {
            Rectangle {
                width: tab.width + radius
                height: tab.height
                radius: height / 2
                color: tab.hovered ? "#F23A145C" : "#D922093A"
                border.color: tab.visualFocus ? Theme.colors.focusRing : Glam.gold
                border.width: tab.visualFocus ? 3 : 1.5

                Behavior on color { ColorAnimation { duration: 200 } }
            }
        }

        contentItem: GuidePortrait { size: 54; circular: true; fallbackIcon: "help_outline" }

        HandCursor {}

        DragHandler {
            property real startTop: 0
            readonly property real distance: centroid.scenePosition.y - centroid.scenePressPosition.y

            target: null
            xAxis.enabled: false
            onActiveChanged: startTop = root.tabTop
            onTranslationChanged: if (active) root.moveTab(startTop + distance)
        }
    }
}
