import QtQuick
import Starvale.App
import Starvale.Ui

DialogFrame {
    id: dialog

    required property NicknameModel model

    title: Lang.tr("닉네임")

    CorvelTextField {
        id: field
        objectName: "nickname-field"
        focus: true
        limit: 24
        showCounter: true
        text: dialog.model.current
        Accessible.name: dialog.title
        onAccepted: dialog.model.save(text)
    }

    actions: [
        CorvelButton {
            objectName: "nickname-cancel"
            role: CorvelActionRole.Navigation
            text: Lang.tr("취소")
            onClicked: dialog.model.dismiss()
        },
        CorvelButton {
            objectName: "nickname-save"
            role: CorvelActionRole.Guide
            text: Lang.tr("저장")
            onClicked: dialog.model.save(field.text)
        }
    ]
}
