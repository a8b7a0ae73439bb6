import QtQuick
import QtQuick.Layouts
import Starvale.Beauty
import Starvale.Ui

Item {
    id: view

    required property BeautyComparisonModel model

    objectName: "beauty-comparison-view"
    implicitWidth: 360
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 8

        BasicCharacterGuide {
            visible: view.model.content === BeautyComparisonModel.OtherAccount
            screenId: "comparison-account"
            message: QT_TR_NOOP("이미지를 보려면 같은 계정으로 다시 열어 주세요.")
        }

        Loader {
            Layout.fillWidth: true
            active: view.model.content === BeautyComparisonModel.Slider
            visible: active
            sourceComponent: BeautyBeforeAfter {
                before: view.model.before
                after: view.model.after
                framed: view.model.framed
                aspectRatio: framed ? 0.75 : 0.5625
            }
        }

        BasicCharacterGuide {
            visible: view.model.needsReview
            screenId: "comparison-frame"
            message: QT_TR_NOOP("전후 구도 확인이 필요해요. 확인 전에는 비교 영상을 만들지 않아요.")
        }

        BasicCharacterGuide {
            visible: view.model.content === BeautyComparisonModel.Failed
            screenId: "comparison-image"
            announceNew: true
            message: QT_TR_NOOP("사진을 불러오지 못했어요.")
        }

        ProgressLine { visible: view.model.content === BeautyComparisonModel.Waiting }
    }
}
