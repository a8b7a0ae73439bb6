import QtQuick
import Starvale.Ui

// The main button of the film screen: "처리 중…" while busy, "제작 비용 확인 중" until `confirmed`, else its label.
CorvelActionButton {
    // The action that pressing starts is set.
    property bool hasAction: true
    property bool confirmed: false

    costConfirmed: confirmed
    available: hasAction
}
