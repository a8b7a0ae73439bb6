#pragma once

#include "beauty/gallery/cloud_pictures.h"
#include "beauty/saved/saved_results_repository.h"
#include "routes/beauty_routes.h"
#include "ui/lists/row_model.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The member's results on this computer and on the service. Opening one of the service saves it first.
/// It never asks for a generation.
class BeautyResultGalleryModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool sameAccount READ sameAccount NOTIFY changed)
    Q_PROPERTY(sv::RowModel* local READ localRows CONSTANT)
    Q_PROPERTY(sv::RowModel* cloud READ cloudRows CONSTANT)
    Q_PROPERTY(bool loadingLocal MEMBER loadingLocal_ NOTIFY changed)
    Q_PROPERTY(bool loadingCloud MEMBER loadingCloud_ NOTIFY changed)
    Q_PROPERTY(QString opening MEMBER opening_ NOTIFY changed)
    Q_PROPERTY(bool canOpen READ canOpen NOTIFY changed)
    Q_PROPERTY(bool canReload READ canReload NOTIFY changed)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QStringList notice READ notice NOTIFY changed)
    Q_PROPERTY(QStringList guide READ guide NOTIFY changed)

public:
    BeautyResultGalleryModel(ScreenContext context, BeautyResultGalleryRoute route)
        : ScreenModel(std::move(context)), route_(std::move(route)) {}

    bool sameAccount() const { return isMember() && context()->isCurrent(); }
    RowModel* localRows() { return &localRows_; }
    RowModel* cloudRows() { return &cloudRows_; }
    bool canOpen() const { return sameAccount() && repository_ && opening_.isEmpty(); }
    bool canReload() const { return sameAccount() && !loadingCloud_ && opening_.isEmpty(); }
    /// Nothing is loading and there is nothing to show.
    bool isEmpty() const;
    /// Source texts.
    QStringList notice() const;
    /// The page guide's Korean and English text; empty while it has nothing to say.
    QStringList guide() const;

    // Each `id` is the key of a row.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void openLocal(const QString& id);
    Q_INVOKABLE void openCloud(const QString& id);
    Q_INVOKABLE void repairOriginal(const QString& id);

protected:
    void start() override;
    void stop() override;

private:
    void checkAccount() const;
    void signInChanged();
    void showRows();
    const BeautySavedResult* savedRecord(const QString& id) const;
    Task<QString> token();
    Task<> load();
    Task<> readLocal();
    Task<> loadCloud();
    Task<> fetchAndShow(CloudPicture picture);
    Task<BeautySavedResult> fetch(CloudPicture picture);
    Task<> show(BeautySavedResult record);

    const BeautyResultGalleryRoute route_;
    std::shared_ptr<BeautySavedResultsRepository> repository_;
    std::shared_ptr<BeautyApi> client_;
    std::vector<SavedEntry> local_;
    std::vector<CloudPicture> cloud_;
    RowModel localRows_{this};
    RowModel cloudRows_{this};
    bool loadingLocal_ = true;
    bool loadingCloud_ = false;
    /// The result that is being fetched.
    QString opening_;
    QString message_;
};

} // namespace sv
