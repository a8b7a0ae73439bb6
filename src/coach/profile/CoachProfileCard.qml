import QtQuick
import QtQuick.Layouts
import Starvale.Coach
import Starvale.Ui

// One coach's profile: the roster's card, or the older one.
Item {
    id: card

    required property CoachProfileCardModel model
    readonly property var shown: model.profile

    implicitWidth: 560
    implicitHeight: loader.implicitHeight
    Layout.fillWidth: true

    Loader {
        id: loader

        width: parent.width
        sourceComponent: card.model.kind === "roster" ? rosterCard : card.model.kind === "older" ? olderCard : null
    }

    Component {
        id: rosterCard
        RosterProfileCard { model: card.model; shown: card.shown }
    }
    Component {
        id: olderCard
        OlderProfileCard { model: card.model; shown: card.shown }
    }
}
