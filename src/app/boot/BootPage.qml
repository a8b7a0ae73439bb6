import QtQuick
import Starvale.App
import Starvale.Ui

Item {
    id: page

    required property BootModel model

    Loader {
        anchors.fill: parent
        active: !page.model.shell

        sourceComponent: CorvelStartupView {
            waitingText: Lang.koEn("무대를 준비하고 있습니다", "Getting your stage ready")
            errorText: page.model.errorText
            retryText: Lang.tr("다시 시도")
            onRetryRequested: page.model.retry()
        }
    }

    ScreenHost {
        anchors.fill: parent
        screen: page.model.shell
    }
}
