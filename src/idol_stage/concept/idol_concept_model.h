#pragma once

#include "cloud/catalogs/camera_cut_selection.h"
#include "core/store/concept_input.h"
#include "routes/idol_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class OrbitCameraPickerModel;

/// One of the saved concept references, chosen and framed on the camera picker, on the way to the makeup
/// page or the open studio. The camera is shared with the makeup film's record, unless a film was asked for.
class IdolConceptModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    /// Rows of id, imageRef, label and selected.
    Q_PROPERTY(QVariantList references READ references NOTIFY changed)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY changed)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY changed)
    Q_PROPERTY(QString position READ position NOTIFY changed)
    Q_PROPERTY(QString wish READ wish NOTIFY changed)
    Q_PROPERTY(bool resultUnavailable READ resultUnavailable NOTIFY changed)
    Q_PROPERTY(int camera READ camera NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* picker READ picker NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* selectionButton READ selectionButton CONSTANT)

public:
    IdolConceptModel(ScreenContext context, IdolConceptRoute route);

    bool loaded() const { return input_.has_value(); }
    /// A source text.
    const QString& error() const { return error_; }
    QVariantList references() const;
    QString selectedId() const { return selectedId_.value_or(QString()); }
    int currentPage() const { return page_; }
    void setCurrentPage(int page);
    QString position() const;
    QString wish() const { return input_ ? input_->wish : QString(); }
    bool resultUnavailable() const { return input_ && input_->resultUnavailable; }
    int camera() const { return camera_.camera; }
    const CameraCutSelection& cameraCut() const { return camera_; }
    ScreenModel* picker() const;
    ScreenModel* selectionButton() const { return selectionButton_; }
    const std::optional<ConceptInput>& input() const { return input_; }

    Q_INVOKABLE void load() { launch(loadInput()); }
    Q_INVOKABLE void select(const QString& id);
    Q_INVOKABLE void openStudio();
    Q_INVOKABLE void makeup();
    /// The camera callback of the picker and of the makeup page.
    void saveCamera(CameraCutSelection cut);

protected:
    void start() override;

private:
    Task<> loadInput();
    Task<> storeCamera(CameraCutSelection cut);
    /// The selected reference, or null.
    const Json& selected() const;
    void showPicker();

    std::optional<ConceptInput> input_;
    std::optional<QString> selectedId_;
    QString error_;
    CameraCutSelection camera_;
    int page_ = 0;
    OrbitCameraPickerModel* picker_ = nullptr;
    QString pickerImage_;
    ScreenModel* selectionButton_ = nullptr;
};

} // namespace sv
