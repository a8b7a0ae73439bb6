import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

// The frame of the two makeup pages: its children in a narrow column on the glam ground.
GlamPage {
    default property alias content: column.data

    sections: ColumnLayout {
        id: column
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 720
        spacing: 10
    }
}
