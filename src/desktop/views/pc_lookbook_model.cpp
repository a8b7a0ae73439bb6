/*
 * Opens the film archive and leads from a look's preview to the beauty pages.
 */
#include "desktop/views/pc_lookbook_model.h"

#include "desktop/views/reference_creation.h"
#include "routes/beauty_routes.h"
#include "routes/lookbook_routes.h"
#include "ui/navigation/while_shown.h"

namespace sv {

void PcLookbookModel::openArchive() {
    const auto create = [this](const ArchiveMedia& film) { openReferenceCreation(*this, film); };
    open(MediaArchiveRoute{
        .templateStrip = true, .onChooseField = shell().onChoose, .onCreate = whileShown(*this, create)});
}

Task<> PcLookbookModel::preview(QString title, QString picture) {
    // Closing the preview without a result ends here. The model is tested after the wait because
    // it may have stopped being current meanwhile.
    if (!co_await open(PcLookPreviewRoute{title, picture}) || !isCurrent())
        co_return;
    if (isMember())
        open(BeautyWelcomeRoute{.entry = {.selectedAsset = picture}});
    else
        open(PcMembersOnlyRoute{});
}

} // namespace sv
