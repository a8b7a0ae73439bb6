import QtQuick
import Starvale.Beauty
import Starvale.Ui

// The mood gallery of the makeup studio: three archive pictures a step from the look's own, for reference.
MoodCardRow {
    keyPrefix: "beauty-mood-frame-"
    heading: Lang.tr("어떤 순간의 내가 좋을까요?")
}
