import QtQuick
import QtQuick.Layouts
import Starvale.Account
import Starvale.Ui

ColumnLayout {
    id: form

    required property SupportRecordsModel model

    component Category: SupportButton {
        required property SupportRecordsModel model
        required property string category

        objectName: "support-category-" + category
        primary: model.category === category
        onClicked: model.category = category
        Layout.fillWidth: true
        Accessible.selected: primary
    }

    spacing: Math.round(16 * Theme.zoom)
    Theme.name: "glam:beauty"

    SupportText {
        text: Lang.koEn("비밀번호·카드정보·개인 사진을 문의에 입력하지 마세요.", "Do not include passwords, card details or personal photos.")
    }

    RowLayout {
        visible: form.model.requestNotice === ""
        enabled: form.model.editable
        spacing: Math.round(10 * Theme.zoom)

        Category { model: form.model; category: "billing"; text: Lang.koEn("결제", "Billing") }
        Category { model: form.model; category: "image"; text: Lang.koEn("제작", "Creation") }
        Category { model: form.model; category: "account"; text: Lang.koEn("계정", "Account") }
        Category { model: form.model; category: "other"; text: Lang.koEn("기타", "Other") }
    }

    ScrollArea {
        id: area

        // Twelve lines; a longer question scrolls.
        Layout.preferredHeight: Math.min(question.height, 12 * 27 + question.topPadding + question.bottomPadding)
        Layout.fillWidth: true
        contentHeight: question.height

        CorvelTextArea {
            id: question
            objectName: "support-question"
            width: area.width
            enabled: form.model.editable
            label: Lang.koEn("문의 내용", "Your question")
            minimumLines: 9
            limit: 1600
            font.pixelSize: Theme.sizes.text(18)
            text: form.model.question
            onTextEdited: form.model.question = text
            onCursorRectangleChanged: if (activeFocus) area.reveal(cursor)

            Item { id: cursor; y: question.cursorRectangle.y; height: question.cursorRectangle.height + question.bottomPadding }
        }
    }

    SupportButton {
        objectName: "support-submit"
        Layout.fillWidth: true
        implicitHeight: Math.round(54 * Theme.zoom)
        enabled: !form.model.busy
        primary: true
        text: Lang.koEn("요청 접수", "Submit request")
        onClicked: form.model.submit()
    }

    SupportText { objectName: "support-notice"; text: form.model.notice; color: Glam.lightGold }
}
