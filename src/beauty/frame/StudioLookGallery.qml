import QtQuick
import Starvale.Beauty

// The mood gallery of the makeup studio: three archive pictures a step from the look's own, for reference.
MoodCardRow {
    keyPrefix: "beauty-mood-frame-"
    heading: "어떤 순간의 내가 좋을까요?" // Fixed: the gallery's heading reads so in every language
}
