/*
 * Fills the image and film grids from the shared media library and lets a viewer step through the
 * pictures. `start`, a change in the library and a new category all lead to `refill`, which puts
 * the filtered items into the list model and then emits `changed`, so that views read the category
 * counts again. A chosen film opens as a video, while a chosen picture opens a viewer on the list
 * as it is filtered at that moment.
 */
#include "desktop/library/pc_library_model.h"

#include "desktop/library/pc_media_library.h"
#include "routes/video_routes.h"

#include <QDir>

namespace sv {
namespace {

struct Category {
    // Matches `PcMediaItem::category`, except for "all", which stands for no filter.
    const char* key;
    const char* korean;
    const char* english;
};

constexpr Category imageCategories[] = {{"all", "전체", "All"},
                                        {"stage", "무대", "Stage"},
                                        {"drama", "드라마", "Drama"},
                                        {"daily", "일상", "Daily"},
                                        {"look", "룩북", "Lookbook"}};
constexpr Category filmCategories[] = {
    {"all", "전체", "All"},           {"ad", "광고", "Ads"},
    {"film", "필름", "Film"},         {"camera", "카메라 워크", "Camera work"},
    {"makeup", "메이크업", "Makeup"}, {"angle", "앵글", "Angle"}};

} // namespace

void PcLibraryModel::start() {
    follow(service<PcMediaLibrary>(), &PcMediaLibrary::changed, [this] { refill(); });
    // The library announces its single load only once, so a page that starts later has to read
    // what is already there.
    refill();
}

void PcLibraryModel::refill() {
    items_.setItems(itemsOf(category_));
    emit changed();
}

QList<PcMediaItem> PcLibraryModel::itemsOf(const QString& category) const {
    const auto& library = service<PcMediaLibrary>();
    return video_ ? library.videosOf(category) : library.imagesOf(category);
}

bool PcLibraryModel::isLoaded() const {
    return service<PcMediaLibrary>().isLoaded();
}

QVariantList PcLibraryModel::categories() const {
    using Categories = std::span<const Category>;
    QVariantList chips;
    for (const Category& category : video_ ? Categories(filmCategories) : Categories(imageCategories)) {
        const QString count = QString::number(itemsOf(category.key).size());
        chips.append(QVariantMap{{"key", category.key},
                                 {"label", pcTr(category.korean, category.english) + ' ' + count}});
    }
    return chips;
}

void PcLibraryModel::setCategory(const QString& category) {
    // Choosing the current category again changes nothing, which spares the grid a reset.
    if (std::exchange(category_, category) != category)
        refill();
}

QString PcLibraryModel::emptyText() const {
    const QString folder = QDir::toNativeSeparators(video_ ? "media/video" : "media/image");
    return pcTr("연결된 파일이 없어요. 폴더: " + folder, "No files connected. Folder: " + folder);
}

void PcLibraryModel::openItem(int index) {
    // `index` is a row of the filtered list, not of the whole library, and must lie within it.
    const PcMediaItem& item = items_.items().at(index);
    if (video_)
        open(openPcVideoFile(item.path, item.title));
    else
        open(PcImageViewerRoute{items_.items(), index});
}

void PcImageViewerModel::step(int by) {
    if (items_.isEmpty())
        return;
    // Adding the size keeps a step back from going negative: with 5 items, index 0 and -1 give (0
    // - 1 + 5) % 5 = 4, and index 4 and 1 give 0.
    index_ = (index_ + by + items_.size()) % items_.size();
    emit changed();
}

} // namespace sv
