import QtQuick
import Starvale.Film
import Starvale.Ui

// The fifteen shots, one page each. `shown` tells the page in view, by a swipe or by `slideTo`.
RoundedClip {
    id: carousel

    required property var shots

    signal shown(int index)

    function slideTo(index) { pager.currentIndex = index }

    radius: 20

    Pager {
        id: pager
        objectName: "film-studio-angles"
        Accessible.name: Lang.koEn("촬영 컷", "Shots")
        anchors.fill: parent
        highlightMoveDuration: Motion.reduced ? 0 : 240
        model: carousel.shots
        focus: true
        onCurrentIndexChanged: carousel.shown(currentIndex)

        delegate: FilmStudioImage {
            required property var modelData
            required property int index

            objectName: "film-studio-angle:" + (index + 1)
            width: pager.pageWidth
            height: pager.pageHeight
            entry: modelData.entry
            field: "image"
            fallback: modelData.fallback
            fit: PictureFit.Contain
            label: "STUDIO PREVIEW " + (index + 1) + ": " + modelData.label
        }
    }
}
