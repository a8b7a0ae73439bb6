import QtQuick
import Starvale.Practice
import Starvale.Ui

// The practice-scene step of a saved session: the scene picker.
Item {
    id: page

    required property SurveyPageModel model

    objectName: "survey-page"

    ScreenHost { anchors.fill: parent; screen: page.model.picker }
}
