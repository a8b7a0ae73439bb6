import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.App
import Starvale.Ui

// The member's personal area.
ColumnLayout {
    id: column

    required property MyMenuModel model

    objectName: "my-column"
    spacing: 0

    MyMemberContentGate {
        ColumnLayout {
            spacing: 0

            AppText {
                Layout.bottomMargin: 10
                text: Lang.tr("마이")
                font.pixelSize: Theme.sizes.headlineSmall
                font.weight: Font.Bold
            }

            MyMemberAccountCard {
                Layout.bottomMargin: 16
            }

            MyMenuTile {
                objectName: "my-makeup-privacy"
                iconName: "privacy_tip"
                title: QT_TR_NOOP("개인정보 설정")
                subtitle: QT_TR_NOOP("서비스 개선용 자료 사용")
                onClicked: column.model.openEntry(objectName)
            }

            MyMenuTile {
                objectName: "my-makeup-history"
                iconName: "movie"
                title: QT_TR_NOOP("제작 기록")
                subtitle: QT_TR_NOOP("메이크업 영상")
                onClicked: column.model.openEntry(objectName)
            }

            MyMenuTile {
                objectName: "my-temporary-results"
                iconName: "download"
                title: QT_TR_NOOP("임시 보관함")
                subtitle: QT_TR_NOOP("이미지·동영상 · 24시간 · 다운로드")
                onClicked: column.model.openEntry(objectName)
            }

            MyMenuTile {
                objectName: "my-works"
                iconName: "photo_library"
                title: QT_TR_NOOP("내 작품")
                subtitle: QT_TR_NOOP("사진 · 영상 · 코칭 기록")
                onClicked: column.model.openEntry(objectName)
            }

            MyMenuTile {
                objectName: "my-workspace"
                iconName: "cloud"
                title: QT_TR_NOOP("제작 중인 작업")
                subtitle: QT_TR_NOOP("진행 상태 · 결과 가져오기")
                onClicked: column.model.openEntry(objectName)
            }

            MyMenuTile {
                objectName: "my-account-management"
                iconName: "settings"
                title: QT_TR_NOOP("환경설정")
                subtitle: QT_TR_NOOP("로그인 · 언어 · 데이터 보관")
                onClicked: column.model.openEntry(objectName)
            }
        }
    }

    MyMenuTile {
        objectName: "r65-help-entry"
        visible: column.model.withHelpEntry
        iconName: "help_outline"
        title: QT_TR_NOOP("고객센터")
        subtitle: QT_TR_NOOP("문의 · Q&A · 동의 기록")
        onClicked: column.model.openEntry(objectName)
    }

    Item {
        implicitHeight: 12
    }
}
