import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// Shows `memberContent` (or its one child) to a member under the My guide, and an invitation to everybody else.
ColumnLayout {
    id: gate

    default property Component memberContent

    spacing: 8
    Layout.fillWidth: true

    data: [
        ScreenHost { id: head; route: "my-gate"; Layout.fillWidth: true },
        When { active: (head.screen as MyAccountModel)?.member ?? false; section: gate.memberContent }
    ]
}
