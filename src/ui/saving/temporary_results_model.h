#pragma once

#include "core/language/ko_en_text.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/screen_model.h"

namespace sv {

class TemporaryResultVault;

/// Lists what the account's vault holds, and saves one result at a time.
class TemporaryResultsModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Rows with key (the asset id), video, title, expiry and saving.
    Q_PROPERTY(sv::RowModel* results READ results CONSTANT)
    /// There is a vault, and it is the signed-in member's.
    Q_PROPERTY(bool vaultOpen READ isVaultOpen NOTIFY changed)
    Q_PROPERTY(bool saving READ isSaving NOTIFY changed)
    Q_PROPERTY(QString koreanGuide READ koreanGuide NOTIFY changed)
    Q_PROPERTY(QString englishGuide READ englishGuide NOTIFY changed)
    /// Why there are no rows; empty when there are some.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    explicit TemporaryResultsModel(ScreenContext context);

    RowModel* results() { return &results_; }
    bool isVaultOpen() const;
    bool isSaving() const { return !savingId_.isEmpty(); }
    QString koreanGuide() const { return guide().korean; }
    QString englishGuide() const { return guide().english; }
    QString emptyText() const;

    Q_INVOKABLE void download(const QString& id) { launch(save(id)); }

private:
    void start() override;
    void refresh();
    KoEnText guide() const;
    Task<> save(QString id);
    Task<std::optional<KoEnText>> offer(QString id);

    std::shared_ptr<TemporaryResultVault> vault_;
    RowModel results_;
    Timer nextExpiry_;
    QString savingId_;
    /// How the last save ended.
    std::optional<KoEnText> notice_;
};

} // namespace sv
