import QtQuick
import QtQuick.Layouts
import Starvale.Ui

// A result in the gallery: a saved one with its thumbnail, or one that is still only on the service.
ListTile {
    id: card

    required property var row
    property bool saved
    property bool opening

    signal repairRequested

    title: row.title
    subtitle: row.subtitle
    color: Theme.colors.card
    radius: 18
    verticalPadding: 14
    font.weight: Font.DemiBold
    trailingIconName: repair.visible || opening ? "" : "chevron_right"

    leading: Rectangle {
        implicitWidth: 58
        implicitHeight: card.saved ? 76 : 58
        radius: 10
        color: card.saved ? "#120A1C" : Qt.alpha(Theme.colors.gold, 0.14)

        Icon {
            anchors.centerIn: parent
            visible: !card.saved || thumbnail.reference === "" || thumbnail.failed
            name: card.saved ? "broken_image" : "cloud_download"
            color: card.saved ? Theme.colors.mutedText : Theme.colors.gold
        }

        ContentImage {
            id: thumbnail
            anchors.fill: parent
            visible: reference !== ""
            reference: card.row.thumbnail ?? ""
            fit: PictureFit.Contain
            radius: 10
            errorView: null
        }
    }

    trailing: [
        Spinner { visible: card.opening; size: 22 },

        CorvelIconButton {
            id: repair
            objectName: "gallery-repair-" + card.row.key
            visible: card.row.sourceMissing === true && !card.opening
            iconName: "cloud_download"
            tooltip: Lang.tr("서버에 남은 기존 원본 다시 가져오기")
            onClicked: card.repairRequested()
        }
    ]

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: "transparent"
        border.color: Qt.alpha(Theme.colors.cardBorder, 0.7)
    }
}
