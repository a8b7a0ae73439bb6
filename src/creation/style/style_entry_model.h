#pragma once

#include "core/continuations/login_continuations.h"
#include "creation/style/column/style_column.h"
#include "creation/style/desktop/style_grid.h"
#include "creation/style/style_selection.h"
#include "routes/creation_routes.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// Photo Select: the picks, the portrait, saving, creating the image and the sign-in on the way to it.
/// What only one of its two layouts needs is in `grid` and in `column`.
class StyleEntryModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool pcLayout READ pcLayout CONSTANT)
    Q_PROPERTY(sv::StyleGrid* grid READ grid CONSTANT)
    Q_PROPERTY(sv::StyleColumn* column READ column CONSTANT)
    Q_PROPERTY(sv::RowModel* picks READ picks CONSTANT)
    Q_PROPERTY(QString portraitPath READ portraitPath NOTIFY changed)
    Q_PROPERTY(bool hasPortrait READ hasPortrait NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QString message READ currentMessage NOTIFY changed)
    Q_PROPERTY(bool offersSignIn READ offersSignIn NOTIFY changed)
    Q_PROPERTY(bool canSignIn READ canSignIn NOTIFY changed)

public:
    StyleEntryModel(ScreenContext context, StyleEntryRoute route);

    const StyleEntryRoute& route() const { return route_; }
    bool pcLayout() const { return route_.pcLayout; }
    bool generates() const { return bool(route_.onStyleMode); }
    StyleGrid* grid() { return &grid_; }
    StyleColumn* column() { return &column_; }

    const QList<IdolStageEntry>& offered() const { return offered_; }
    const StyleSelection& selection() const { return selection_; }
    /// Rows for cards: "key" (the entry's id), "title", "image" and "selected".
    QList<QVariantMap> cardRows(const QList<IdolStageEntry>& entries) const;
    RowModel* picks() { return &picks_; }
    bool hasPortrait() const { return selection_.hasPortrait(); }
    /// Empty without a portrait, and for one whose name would leave the account's folder.
    QString portraitPath() const;

    bool isBusy() const { return showsBusy(busy_); }
    bool canSave() const { return !showsBusy(busy_) && !selection_.noInputs(); }
    /// As the failure words it, empty for none; only the guide bubble translates it.
    QString currentMessage() const { return message_; }
    void clearMessage() { message_.clear(); }
    bool offersSignIn() const { return loginRequired_ && !message_.isEmpty(); }
    bool canSignIn() const { return !signingIn_ && !showsBusy(busy_); }

    Q_INVOKABLE void toggle(const QString& id);
    Q_INVOKABLE void choosePortrait() { launch(pickPortrait()); }
    Q_INVOKABLE void removePortrait();
    /// Saves and, on a page that `generates`, creates the image.
    Q_INVOKABLE void create() { launch(save(false)); }
    Q_INVOKABLE void saveSelectionOnly() { launch(save(true)); }
    Q_INVOKABLE void loginAndContinue() { launch(handOverToLogin()); }
    Q_INVOKABLE void glowUp();

    bool mayGoBack() override;

signals:
    /// New images have been published and are now offered.
    void catalogChanged();

private:
    void start() override;
    QList<IdolStageEntry> publishedEntries() const;
    void offerNewEntries();
    void setBusy(bool busy);

    Task<> pickPortrait();
    Task<> saveRecord();
    Task<> save(bool selectionOnly);
    Task<> generateAndShow();
    void requireLogin();

    // In style_entry_login.cpp.
    Task<> handOverToLogin();
    Task<bool> signInKeepingSelection();
    Task<> resumeAfterLogin();
    Task<bool> verifyMember();

    StyleEntryRoute route_;
    QList<IdolStageEntry> offered_;
    StyleSelection selection_;
    QString message_;
    bool busy_ = false;
    bool loginRequired_ = false;
    bool signingIn_ = false;
    RowModel picks_{this};
    StyleGrid grid_{*this};
    StyleColumn column_{*this};
};

} // namespace sv
