#pragma once

#include "core/store/concept_input.h"
#include "routes/idol_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// "메이크업 다이어리": the member's portrait, or one of the concept references, framed on the camera picker,
/// then MAKEUP DIARY into the beauty studio with the photo and a copy of the plan. The page edits its own
/// copy of the plan; the portrait and the camera are shared with the makeup film through its record.
class ConceptMakeupModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Rows of id, imageRef, label and outlined.
    Q_PROPERTY(QVariantList references READ references NOTIFY changed)
    Q_PROPERTY(QString photo READ photo NOTIFY changed)
    Q_PROPERTY(bool usesReference READ usesReference NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString wish READ wish NOTIFY changed)
    Q_PROPERTY(QString backdrop READ backdrop CONSTANT)
    Q_PROPERTY(sv::ScreenModel* picker READ picker NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* selectionButton READ selectionButton CONSTANT)

public:
    ConceptMakeupModel(ScreenContext context, IdolMakeupRoute route);

    QVariantList references() const;
    QString photo() const { return draftPhoto_.value_or(QString()); }
    bool usesReference() const { return useReference_; }
    /// A source text.
    const QString& error() const { return error_; }
    QString wish() const { return input_.wish; }
    const QString& backdrop() const { return backdrop_; }
    ScreenModel* picker() const { return picker_; }
    ScreenModel* selectionButton() const { return selectionButton_; }
    const Json& plan() const { return plan_; }

    Q_INVOKABLE void choosePhoto() { launch(takePhoto()); }
    Q_INVOKABLE void useMyPhoto();
    Q_INVOKABLE void useReference(const QString& id);
    Q_INVOKABLE void enterDiary() { launch(diary()); }
    /// After the member saved another image selection.
    void referencesChanged();
    /// The camera picker's change.
    void cameraChosen(CameraCutSelection cut);

protected:
    void start() override;

private:
    Task<> takePhoto();
    Task<> diary();
    /// The film record's photo, else the verified taste image.
    std::optional<QString> savedPhoto() const;
    void showPicker();
    void setCamera(const CameraCutSelection& cut);

    ConceptInput input_;
    Json plan_;
    std::function<void(CameraCutSelection)> onCamera_;
    QString backdrop_;
    Json references_;
    bool useReference_ = false;
    std::optional<QString> draftPhoto_;
    QString error_;
    ScreenModel* picker_ = nullptr;
    QString pickerPhoto_;
    QString pickerImage_;
    ScreenModel* selectionButton_ = nullptr;
};

} // namespace sv
