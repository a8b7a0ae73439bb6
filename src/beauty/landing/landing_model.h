/*
 * Gives the landing view its child models, selection and notices, and takes its taps. The
 * properties share one `changed` signal, so a method that alters any of them emits it once at the
 * end of its change. Taps on the carousel, the rail and the selected look all meet in `openLook`.
 */
#pragma once

#include "beauty/landing/last_pick.h"
#include "cloud/catalogs/stage_catalog.h"
#include "core/language/ko_en_text.h"
#include "routes/beauty_routes.h"
#include "ui/navigation/screen_model.h"

namespace sv {

/// The entrance to the beauty area for one discipline and coach. Each opening preselects an archive look
/// at random, none twice within a cycle of the archive, and records the cycle in the member's store.
class IdolBeautyLandingModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(sv::ScreenModel* carousel READ carousel NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* rail READ rail NOTIFY changed)
    Q_PROPERTY(sv::ScreenModel* templates READ templates NOTIFY changed)
    Q_PROPERTY(QVariantList headings READ headings NOTIFY changed)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY changed)
    Q_PROPERTY(bool opening READ isOpening NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY changed)

public:
    IdolBeautyLandingModel(ScreenContext context, IdolBeautyLandingRoute route);

    ScreenModel* carousel() const { return carousel_; }
    ScreenModel* rail() const { return rail_; }
    ScreenModel* templates() const { return templates_; }
    QVariantList headings() const {
        QVariantList list;
        for (ScreenModel* heading : headings_)
            list << QVariant::fromValue(heading);
        return list;
    }
    // Empty while nothing is selected. The rail's mark comes from here too.
    QString selectedId() const { return selected_ ? selected_->id : QString(); }
    const std::optional<IdolStageEntry>& selected() const { return selected_; }
    bool isOpening() const { return opening_; }
    QString notice() const { return notice_ ? notice_->text() : QString(); }
    bool isSignedIn() const { return isMember(); }
    const QList<IdolStageEntry>& entries() const { return entries_; }

    Q_INVOKABLE void openSelected();
    Q_INVOKABLE void chooseCoach() { launch(coaches()); }
    Q_INVOKABLE void account();
    Q_INVOKABLE void detail();
    Q_INVOKABLE void film();
    Q_INVOKABLE void my();
    Q_INVOKABLE void help();
    Q_INVOKABLE void home();

    // Takes the entry by value: the caller may pass `*selected_`, which is replaced while the
    // coroutine is still running.
    Task<> openLook(IdolStageEntry entry);
    Task<> selectAtEntry();

protected:
    void start() override;

private:
    Task<> coaches();
    void readCatalogue();
    void publishedChanged();
    void selectEntry(std::optional<IdolStageEntry> entry);

    IdolBeautyLandingRoute route_;
    QList<IdolStageEntry> entries_;
    QList<IdolStageEntry> heroes_;
    // A copy, not a pointer into the lists, so it outlives a reload of the catalogue. It may be a
    // hero as well as an archive look.
    std::optional<IdolStageEntry> selected_;
    // Set when `selectAtEntry` fails; until then `notice()` gives an empty text.
    std::optional<KoEnText> notice_;
    // True from the moment `openLook` accepts a look until the screens it opened have closed or
    // one has thrown.
    bool opening_ = false;
    // The child models are null until `start` embeds them, hence the tests before their signals
    // are emitted.
    ScreenModel* carousel_ = nullptr;
    ScreenModel* rail_ = nullptr;
    ScreenModel* templates_ = nullptr;
    QList<ScreenModel*> headings_;
};

/// The store's record of one pick, as the landing writes it.
Json idolArchiveRecord(const IdolEntrySelection& pick);

} // namespace sv
