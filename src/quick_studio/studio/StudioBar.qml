import QtQuick
import QtQuick.Layouts
import Starvale.QuickStudio
import Starvale.Ui

// The bottom bar: the one next step, with the production menu beside the secondary choice.
// Fixed: the studio shows its menu as written
Rectangle {
    id: root

    required property QuickStudioModel model
    readonly property var bar: model.bar

    implicitHeight: layout.implicitHeight + 28
    color: Qt.rgba(0.06, 0.03, 0.1, 0.92)

    ColumnLayout {
        id: layout
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 580)
        spacing: 8

        AppText {
            Layout.fillWidth: true
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.bar.hint ?? ""
            color: Theme.colors.mutedText
            font.pixelSize: Theme.sizes.bodySmall
        }

        CorvelGuideTarget {
            Layout.fillWidth: true
            active: root.bar.highlight ?? false

            CorvelActionButton {
                objectName: "beauty-primary-action"
                width: parent.width
                role: root.bar.role === "upload" ? CorvelActionRole.Upload
                    : root.bar.role === "generate" ? CorvelActionRole.Generate : CorvelActionRole.Guide
                label: root.bar.label ?? ""
                busy: root.model.busy
                costConfirmed: root.bar.allowed ?? true
                costNote: root.bar.price ?? ""
                available: root.bar.hasAction ?? false
                onClicked: root.model.barAction()
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10

            CorvelButton {
                objectName: "quick-reject"
                visible: (root.bar.secondary ?? "") !== ""
                variant: ButtonVariant.Outlined
                text: root.bar.secondary ?? ""
                enabled: !root.model.busy
                onClicked: root.model.barSecondaryAction()
            }

            CorvelButton {
                id: menuButton
                objectName: "quick-menu"
                visible: root.model.sameUser
                variant: ButtonVariant.Elevated
                iconName: "menu"
                text: "제작 메뉴"
                tooltip: "제작 메뉴"
                enabled: !root.model.busy
                onClicked: menu.open()

                PopupMenu {
                    id: menu
                    Repeater {
                        model: root.model.menu
                        PopupMenuItem {
                            required property var modelData
                            required property int index
                            objectName: "quick-menu-" + index
                            text: modelData.label
                            enabled: modelData.enabled
                            onTriggered: root.model.chooseMenu(index)
                        }
                    }
                }
            }
        }
    }
}
