import QtQuick
import Starvale.Ui

Loader {
    id: root

    required property LookbookDetailModel model

    focus: true
    sourceComponent: model.available ? player : unavailable

    Component {
        id: player

        GlamMemberOnly {
            asPage: true
            focus: true

            ScreenHost { screen: root.model.playlist }
        }
    }

    Component {
        id: unavailable

        CorvelScaffold {
            title: "THE LOOKBOOK"

            ScrollColumn {
                anchors.fill: parent
                maximumWidth: 672

                BasicCharacterGuide {
                    screenId: "archive-unavailable"
                    message: QT_TR_NOOP("현재 공개된 갤러리에서 영상을 다시 선택해 주세요.")
                    announceNew: true
                }
            }
        }
    }
}
