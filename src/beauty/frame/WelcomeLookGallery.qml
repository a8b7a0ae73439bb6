import QtQuick
import Starvale.Beauty

// The mood gallery of the welcome page: the three moods of the look, each opening its action sheet.
MoodCardRow {
    id: gallery

    property var moods: []
    signal moodOpened(int index)

    keyPrefix: "beauty-mood-open-"
    stagePictures: true
    cards: gallery.moods
    onOpened: index => gallery.moodOpened(index)
}
