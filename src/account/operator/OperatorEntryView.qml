import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

ListTile {
    id: tile

    required property OperatorEntryModel model

    objectName: "operator-management"
    visible: model.allowed
    iconName: "admin_panel_settings"
    title: Lang.koEn("관리자 관리", "Administrator tools")
    trailingIconName: model.busy ? "" : "chevron_right"
    trailing: Spinner { visible: tile.model.busy; size: 20; strokeWidth: 2 }
    onClicked: model.openConsole()
}
