import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

MakeupPage {
    id: page

    required property MakeupHistoryModel model
    readonly property var items: model.items

    title: Lang.tr("제작 기록")

    When {
        active: !page.model.failed && !page.model.loading && page.items.length > 0

        CorvelPageGuide {
            pageKey: "makeup-history"
            speaker: CorvelGuideSpeaker.Partner
            koreanText: "날짜와 제목을 보고 원하는 기록을 누르세요. 제작 중인 필름은 진행 상태를, 완성본은 결과를 확인할 수 있어요."
            englishText: "Tap a record by date and title. Open an ongoing film to check progress, or a finished one to see the result."
        }
    }

    MakeupStatus {
        model: page.model
        loading: page.model.loading
        emptyText: loading || page.items.length > 0 ? "" : Lang.tr("아직 메이크업 제작 기록이 없어요.")
    }

    Repeater {
        model: page.items

        MyMenuTile {
            required property int index
            required property var modelData

            objectName: "makeup-record-" + index
            Layout.bottomMargin: 0
            iconName: modelData.film ? "movie" : "brush"
            title: modelData.title
            subtitle: modelData.subtitle
            onClicked: page.model.openItem(index)
        }
    }
}
