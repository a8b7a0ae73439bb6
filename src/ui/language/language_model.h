#pragma once

#include "routes/common_routes.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Choosing the language, for the packs page and for the top bars' menu.
class LanguageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Rows with key (the code), name, region, heading (of the group that the row begins) and current.
    Q_PROPERTY(sv::RowModel* languages READ languages CONSTANT)
    Q_PROPERTY(bool saving READ isSaving NOTIFY changed)

public:
    using ScreenModel::ScreenModel;

    RowModel* languages() { return &languages_; }
    bool isSaving() const { return saving_; }

    /// A row of the packs page, which confirms the choice.
    Q_INVOKABLE void applyPack(const QString& code) { launch(save(code, true)); }
    /// An entry of the menu, which speaks only of a failure.
    Q_INVOKABLE void choose(const QString& code) { launch(save(code, false)); }
    Q_INVOKABLE void openPacks() { open(LanguagePacksRoute{}); }

private:
    void start() override;
    void updateRows();
    Task<> save(QString code, bool confirm);

    RowModel languages_;
    bool saving_ = false;
};

} // namespace sv
