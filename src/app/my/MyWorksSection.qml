import QtQuick
import Starvale.Account
import Starvale.App
import Starvale.Ui

MySectionPage {
    id: page

    required property MyMenuModel model

    title: QT_TR_NOOP("내 작품")

    MyMenuTile {
        objectName: "my-photo-results"
        iconName: "collections"
        title: QT_TR_NOOP("사진·영상 결과")
        subtitle: QT_TR_NOOP("원본 비교 · 저장 · 내보내기")
        onClicked: page.model.openEntry(objectName)
    }

    MyMenuTile {
        objectName: "my-saved-videos"
        iconName: "video_library"
        title: QT_TR_NOOP("저장한 영상 · 코칭 기록")
        subtitle: QT_TR_NOOP("이 계정의 기기 보관함")
        onClicked: page.model.openEntry(objectName)
    }

    MyMenuTile {
        objectName: "my-server-coaching"
        iconName: "psychology"
        title: QT_TR_NOOP("서버 코칭 결과")
        subtitle: QT_TR_NOOP("저장된 조언 · 추천 스타일")
        onClicked: page.model.openEntry(objectName)
    }

    MyMenuTile {
        objectName: "my-video-edit"
        iconName: "edit"
        title: QT_TR_NOOP("필름 초안")
        subtitle: QT_TR_NOOP("스타일 과정에서 이어보기")
        onClicked: page.model.openEntry(objectName)
    }
}
