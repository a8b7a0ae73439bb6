import QtQuick
import Starvale.Desktop
import Starvale.Ui

PcFit {
    id: view

    required property PcHomeModel model

    objectName: "pc-home-view"
    contentBottom: frame.contentBottom

    PcLandingFrame16x9 {
        id: frame
        anchors.fill: parent
        guideName: Pc.tr("루미", "Vevu")
        guideText: view.model.guideText
        stepsTitle: Pc.tr("무대까지 4단계", "Four steps to the stage")
        stepsNote: Pc.tr("1부터 차례로", "Start at 1")
        steps: view.model.steps
        gates: view.model.gates
        weekTitle: "THIS WEEK · STRAWBERRY Y2K"
        weekAll: view.model.weekAll
        weekTags: view.model.weekTags
        weekCards: view.model.weekCards
        onTapped: slot => view.model.tap(slot)
        stageMoving: hero.moving

        stage: PcHomeHero {
            id: hero
            anchors.fill: parent
            radius: frame.stageRadius
            pages: view.model.heroes
            index: view.model.heroIndex
            onPageChosen: page => view.model.heroIndex = page
            onOpened: view.model.go(PcView.Idol)
        }
    }
}
