import QtQuick
import QtQuick.Layouts
import Starvale.Creation
import Starvale.Ui

// Photo Select, in the layout that its caller asked for.
Loader {
    id: page

    required property StyleEntryModel model

    sourceComponent: model.pcLayout ? desktop : column

    Component { id: desktop; StyleDesktopPage { model: page.model } }
    Component { id: column; StyleColumnPage { model: page.model } }
}
