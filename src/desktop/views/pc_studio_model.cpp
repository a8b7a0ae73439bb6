/*
 * Supplies the lists and actions of the studio view and of the photo-to-film view. Titles of the
 * studio's templates and scenes come from published content and the catalog, while the
 * photo-to-film samples are fixed here. Choices are written to the shell state, whose change
 * signal brings the new values back to QML through the model.
 */
#include "desktop/views/pc_studio_model.h"

#include "cloud/content/published_content.h"
#include "core/catalog.h"
#include "routes/saving_routes.h"
#include "routes/studio_routes.h"

namespace sv {

QVariantList PcStudioModel::templates() const {
    struct Template {
        const char* id;
        const char* title;
        bool open;
    };
    // `open` decides only the subtitle, "Sample" or "Coming soon"; entries that are not open are
    // listed too.
    static constexpr Template table[] = {
        {"cover-star", "PINK DEBUT", true},
        {"my-arrival", "MY ARRIVAL", true},
        {"metal-icon", "STREET ICON", true},
        {"y2k-magazine", "Y2K MAGAZINE", false},
        {"street_lookbook", "STREET LOOKBOOK", false},
        {"star-corvel-cover", "STAR CORVEL", false},
    };
    const auto& content = service<PublishedContent>();
    QVariantList templates;
    for (const Template& entry : table) {
        // The first entry is looked up as "template.cover-star" and passes "PINK DEBUT" along as
        // its own title.
        templates.append(
            QVariantMap{{"title", content.text(QString("template.") + entry.id, "title", entry.title)},
                        {"subtitle", entry.open ? pcTr("샘플", "Sample") : pcTr("곧 오픈", "Coming soon")}});
    }
    return templates;
}

QStringList PcStudioModel::scenes() const {
    QStringList titles;
    // The call below names `sv::tr` in full because the plain name would find QObject's `tr`
    // inside this class.
    for (const Json& film : listAt(service<Catalog>().data(), "shortFilms"))
        titles.append(sv::tr(textForm(valueAt(film, "title"))));
    return titles;
}

void PcStudioModel::openVault() {
    open(TemporaryResultsRoute{});
}

void PcStudioModel::openTemplates() {
    open(FilmTemplatesRoute{.onChoose = shell().onChoose});
}

QVariantList PcPhotoToFilmModel::templates() const {
    // The file patterns contain a zero of their own, so `number` must be a single digit: 1 gives
    // "film_01", but 10 would give "film_010".
    const auto sample = [](int number, const char* title, const QString& description) {
        return QVariantMap{{"title", title},
                           {"description", description},
                           {"image", QString("assets/pc_16x9/10_lookbook_videos/film_0%1.jpg").arg(number)},
                           {"video", QString("01_main_16x9/film_0%1.mp4").arg(number)}};
    };
    return {sample(1, "PINK DEBUT", pcTr("메인 무대 데뷔 룩", "Main stage debut look")),
            sample(2, "NEON MAGAZINE", pcTr("네온 화보 퍼포먼스", "Neon magazine performance")),
            sample(3, "STREET ICON", pcTr("스트릿 아이콘 무빙", "Street icon moving shot"))};
}

QStringList PcPhotoToFilmModel::cameras() {
    // Fixed: the camera labels read as they stand in every language.
    return {"CAM 1 · 클로즈업", "CAM 2 · MAIN", "CAM 3 · 타이트", "CAM 4 · 전신", "CAM 5 · 로우"};
}

// The index is stored unchecked, so callers must pass one that fits the list from templates().
void PcPhotoToFilmModel::chooseTemplate(int index) {
    shell().filmTemplate = index;
    emit shell().changed();
}

void PcPhotoToFilmModel::chooseCam(int number) {
    // A plain field sends no signal, so without the emit below the preview would keep the old
    // camera.
    shell().filmCam = number;
    emit shell().changed();
}

} // namespace sv
