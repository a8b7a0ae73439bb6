import QtQuick
import QtQuick.Layouts
import Starvale.Film
import Starvale.Ui

// The state of the connection, and the button that checks it. Online it is one row.
// Fixed: a piece of the film screen, whose texts are Korean in every language.
Panel {
    id: card

    required property CloudStudioModel model

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            spacing: 8
            Icon { name: card.model.online ? "check_circle" : "cloud"; color: card.model.online ? Glam.gold : Theme.colors.icon }
            AppText { objectName: "film-connection-status"; text: card.model.connectionStatus; font.weight: Font.DemiBold; Layout.fillWidth: true }
        }

        AppText { visible: !card.model.online; text: card.model.accountLine; color: Theme.colors.mutedText; Layout.fillWidth: true }

        AppText {
            objectName: "film-connection-error"
            visible: !card.model.online && card.model.connectionError !== ""
            text: card.model.connectionError
            color: "#FFFF9800"
            Layout.fillWidth: true
        }
        AppText {
            visible: !card.model.online && card.model.connectionError !== "" && card.model.filmCount + card.model.taskCards.length > 0
            text: "아래는 마지막으로 확인한 작업입니다. 최신 상태는 다시 조회해 주세요."
            Layout.fillWidth: true
        }
        AppText {
            visible: !card.model.configured
            text: "이 설치본의 서버 주소 설정을 확인해야 합니다."
            Layout.fillWidth: true
        }

        CorvelButton {
            objectName: "film-connect"
            visible: !card.model.online
            role: CorvelActionRole.Guide
            text: card.model.connectLabel
            enabled: !card.model.busy && !card.model.refreshing && card.model.configured
            onClicked: card.model.connectService()
        }
        AppText {
            visible: !card.model.online
            text: "연결 확인은 영상 생성 요청을 보내지 않습니다."
            color: Theme.colors.mutedText
            font.pixelSize: Theme.sizes.bodySmall
            Layout.fillWidth: true
        }
    }
}
