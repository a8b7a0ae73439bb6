import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.App
import Starvale.Ui

MySectionPage {
    id: page

    required property MyMenuModel model

    title: QT_TR_NOOP("계정 · 설정")

    CorvelButton {
        objectName: "my-style-preferences"
        Layout.fillWidth: true
        Layout.bottomMargin: 12
        variant: ButtonVariant.Outlined
        reserveSpace: false
        text: Lang.tr("내 취향 확인·수정")
        onClicked: page.model.openEntry(objectName)
    }

    MyMemberAccountCard {
        Layout.bottomMargin: 12
    }

    LanguageSettingsTile {}

    OperatorSettingsEntry {}

    CorvelButton {
        objectName: "my-nickname"
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        variant: ButtonVariant.Outlined
        role: CorvelActionRole.Guide
        reserveSpace: false
        text: page.model.nicknameLabel
        onClicked: page.model.editNickname()
    }

    MyMenuTile {
        objectName: "my-settings"
        iconName: "settings"
        title: QT_TR_NOOP("설정")
        subtitle: QT_TR_NOOP("언어 · 데이터 보관")
        onClicked: page.model.openEntry(objectName)
    }

    AppText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: Lang.tr("기본 설문과 촬영 파일은 이 기기에 저장되며 자동으로 클라우드에 백업되지 않습니다. 앱을 삭제하기 전에 중요한 영상은 내보내 주세요. AI 작업을 요청할 때 동의한 자료만 서버와 해당 AI 제공업체로 전송됩니다. 로그인 상태와 AI 서버 연결 상태는 별도로 확인합니다.")
        color: Theme.colors.mutedText
        font.pixelSize: Theme.sizes.bodySmall
    }
}
