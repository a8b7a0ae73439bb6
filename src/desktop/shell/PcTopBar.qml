import QtQuick
import QtQuick.Layouts
import Starvale.Desktop
import Starvale.Ui

Rectangle {
    id: bar

    required property DesktopShellModel model

    implicitHeight: 62
    color: PcColors.bar

    GradientBox {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        colors: [PcColors.hairline, Glam.border, PcColors.hairline]
        from: Qt.point(-1, 0)
        to: Qt.point(1, 0)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 10

        PcHomeButton {
            objectName: "pc-home"
            text: Pc.tr("홈", "Home")
            fill: bar.model.atHome ? "#4A2470" : "#2A1643"
            borderColor: bar.model.atHome ? Glam.gold : PcColors.hairline
            onClicked: bar.model.goHome()
        }

        PcBackButton {
            objectName: "pc-back"
            visible: !bar.model.atHome
            text: Pc.tr("뒤로가기", "Back")
            onClicked: bar.model.goBack()
        }

        ScrollArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: tabs.width

            Row {
                id: tabs
                y: 12
                leftPadding: 8
                rightPadding: 8
                spacing: 6

                Repeater {
                    model: bar.model.tabs

                    PcButton {
                        required property var row

                        objectName: "pc-tab-" + row.key
                        text: row.label
                        checked: row.lit
                        minimumHeight: 38
                        radius: 19
                        color: Qt.alpha(Glam.gold, row.lit ? 0.14 : hovered ? 0.07 : 0)
                        textColor: row.lit ? Glam.lightGold : hovered ? "white" : PcColors.caption
                        borderColor: row.lit ? Glam.gold : "transparent"
                        font.weight: row.lit ? Font.Black : Font.Bold
                        font.letterSpacing: 0.8
                        onClicked: bar.model.selectTab(row.key)
                    }
                }
            }
        }

        PcButton {
            objectName: "pc-photo-select"
            text: Pc.tr("♡ 사진선택", "♡ Photo Select")
            minimumHeight: 38
            radius: 19
            color: Qt.alpha(Glam.pink, hovered ? 0.26 : 0.12)
            textColor: "#FFD3EE"
            borderColor: Glam.pink
            onClicked: bar.model.selectPhotos()
        }

        LanguageAction { compact: true }

        PcButton {
            objectName: "pc-account"
            text: bar.model.accountLabel
            iconName: bar.model.member ? "verified_user" : "login"
            fill: bar.model.member ? "#2A1643" : PcColors.lime
            minimumHeight: 38
            radius: 19
            onClicked: bar.model.openAccount()
        }
    }
}
