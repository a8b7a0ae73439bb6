import QtQuick
import Starvale.Desktop
import Starvale.Ui

GlamMemberOnly {
    required property ScreenModel model

    asPage: true
}
