/*
 * Drives the makeup gallery page and the short guide page before the film. The gallery keeps one
 * index, where -1 is the intro, and derives its picture, its texts and the studio's wish from it,
 * with published content taking precedence over built-in texts. Making a look passes through
 * sign-in, enrollment and the quick studio in that order, and `busy_` stays set for the whole
 * path. Both pages play the published film through the same free function.
 */
#include "beauty/detail/detail_model.h"

#include "account/enrollment/member_enrollment.h"
#include "beauty/detail/detail_shots.h"
#include "cloud/catalogs/film_studio_content.h"
#include "cloud/content/published_content.h"
#include "core/auth/sign_in_state.h"
#include "platform/platform.h"
#include "routes/account_routes.h"
#include "routes/film_routes.h"
#include "routes/studio_routes.h"

#include <QUrl>

namespace sv {
namespace {

constexpr auto introImage = "assets/images/makeup-campaign-15.png";

} // namespace

// `validScope_` reads `route_`, so `route_` must stay declared before it in the class. The scope
// is judged once, since neither value changes afterwards.
BeautyDetailStudioModel::BeautyDetailStudioModel(ScreenContext context, BeautyDetailStudioRoute route)
    : ScreenModel(std::move(context)),
      route_(std::move(route)),
      validScope_(validBeautyDetailScope(route_.field, route_.coachId)) {}

void BeautyDetailStudioModel::start() {
    auto& content = service<PublishedContent>();
    follow(content, &PublishedContent::changed);
    follow(*platform().foreground, &Foreground::resumed, [&content] { content.startReload(); });
    // The first load happens here and a further one on each return to the foreground, so a page
    // left open picks up newly published content.
    content.startReload();
}

void BeautyDetailStudioModel::select(int detail) {
    // Accepts -1 for the intro and 0 to 4 for the close-ups. The other methods index the array
    // with `selected_` unchecked, so this test is what keeps them in bounds. Choosing the same
    // detail again emits nothing.
    if (detail < -1 || detail > 4 || detail == selected_)
        return;
    selected_ = detail;
    emit changed();
}

QString BeautyDetailStudioModel::text(const QString& id, std::string_view field,
                                      const QString& fallback) const {
    return filmStudioText(service<PublishedContent>(), id, field, fallback);
}

// Builds the key of the published entry: -1 gives "makeup.intro" and 1 gives "makeup.eyes".
QString BeautyDetailStudioModel::previewId() const {
    return selected_ < 0 ? QString("makeup.intro") : "makeup." + QString(beautyDetailShots()[selected_].id);
}

QVariantList BeautyDetailStudioModel::details() const {
    QVariantList details;
    for (const BeautyDetailShot& shot : beautyDetailShots()) {
        const QString id = "makeup." + QString(shot.id);
        // "key" is the bare id, such as "lips", while "content" is the published entry's key,
        // "makeup.lips". Without a published title the label is shown.
        details << QVariantMap{{"key", QString(shot.id)},
                               {"content", id},
                               {"label", QString(shot.label)},
                               {"image", QString(shot.image)},
                               {"title", text(id, "title", shot.label)}};
    }
    return details;
}

QString BeautyDetailStudioModel::title() const {
    return text("makeup.intro", "title", "CLOSE TO YOU.");
}

QString BeautyDetailStudioModel::copy() const {
    return text("makeup.intro", "copy", translatable("피부부터 눈빛까지, 나의 분위기를 골라보세요."));
}

QString BeautyDetailStudioModel::detailTitle() const {
    // The intro has no detail text. The test also keeps -1 from being used as an index.
    return selected_ < 0 ? QString() : text(previewId(), "title", beautyDetailShots()[selected_].label);
}

QString BeautyDetailStudioModel::detailCopy() const {
    return selected_ < 0
               ? QString()
               : text(previewId(), "copy", QString::fromUtf8(beautyDetailShots()[selected_].caption));
}

QString BeautyDetailStudioModel::previewAsset() const {
    return selected_ < 0 ? QString(introImage) : QString(beautyDetailShots()[selected_].image);
}

bool BeautyDetailStudioModel::hasFilm() const {
    return validFilmStudioMedia(service<PublishedContent>().entry("makeup.transition"), "video", "video");
}

Task<> BeautyDetailStudioModel::startLook() {
    // Nothing suspends between this test and setting `busy_`, so a second tap can't start a second
    // run.
    if (busy_ || !validScope_)
        co_return;
    busy_ = true;
    message_.clear();
    emit changed();
    try {
        // A lambda because the answer can change while the sign-in page is open, so it is asked
        // once before and once after. An address that is not yet verified counts as not signed in.
        const auto verified = [this] {
            const auto& member = service<SignInState>().member();
            return isCurrent() && member && member->emailVerified;
        };
        if (!verified()) {
            // The sign-in page hands over a birth date that `birth_` keeps for the enrollment step
            // below. A member who is already verified skips this page, and `birth_` stays as it
            // was, at first empty.
            co_await open(
                LoginRoute{.entry = {.selectedAsset = previewAsset(), .action = BeautyEntryAction::Image},
                           .requireEnrollment = false,
                           .onDone = [this](std::optional<QDate> birth) { birth_ = birth; }},
                {.theme = theme()});
            // Coming back from the sign-in page doesn't prove a sign-in. If the member gave up,
            // the page is unlocked without a message.
            if (!verified()) {
                if (isCurrent()) {
                    busy_ = false;
                    emit changed();
                }
                co_return;
            }
        }
        const bool enrolled = co_await MemberEnrollment::ensure(this, birth_);
        // The page may have been closed during enrollment, and then neither a message nor the
        // studio may follow.
        if (isClosed())
            co_return;
        if (!enrolled) {
            message_ = translatable("가입을 완료하면 내 사진으로 제작할 수 있습니다.");
        } else {
            // Without a context a JSON null takes its place, so that `textAt` has a value to look
            // in.
            const Json context = route_.context.value_or(Json(nullptr));
            // On the intro `selected_` is -1, which `beautyDetailWish` would refuse, so `max`
            // turns it into 0 and the skin wish is sent along with the intro picture. The wait
            // lasts until the studio returns, and the page stays busy until then.
            co_await open(QuickStudioRoute{.previewImage = previewAsset(),
                                           .field = route_.field,
                                           .coachId = route_.coachId,
                                           .photo = route_.photo,
                                           .entryId = textAt(context, "draftId"),
                                           .imageId = route_.sourceImageId,
                                           .creationContext = route_.context,
                                           .wish = beautyDetailWish(std::max(selected_, 0))},
                          {.theme = theme()});
        }
    } catch (const std::exception&) {
        if (isCurrent())
            message_ = translatable("연결하지 못했습니다. 다시 시도해 주세요.");
    }
    // Reached after success, a declined enrollment and an exception alike, so none of them leaves
    // a current page locked.
    if (isCurrent()) {
        busy_ = false;
        emit changed();
    }
}

void BeautyDetailStudioModel::createFilm() {
    if (busy_ || !validScope_)
        return;
    // The guide gets just the photo and the picture. Field and coach serve only as the condition
    // for opening it.
    open(BeautyMakeupFilmGuideRoute{.photo = route_.photo, .previewAsset = previewAsset()},
         {.theme = theme()});
}

void BeautyDetailStudioModel::playPublishedFilm() {
    openMakeupTransitionFilm(*this);
}

void BeautyMakeupFilmGuideModel::playSample() {
    openMakeupTransitionFilm(*this);
}

void BeautyMakeupFilmGuideModel::openStudio() {
    open(BeautyStudioRoute{.previewAsset = route_.previewAsset, .photo = route_.photo}, {.theme = theme()});
}

// Does nothing when the film can't be played, so callers need no check of their own.
void openMakeupTransitionFilm(ScreenModel& from) {
    const auto& content = from.service<PublishedContent>();
    if (!validFilmStudioMedia(content.entry("makeup.transition"), "video", "video"))
        return;
    const QString address = filmStudioMedia(content, "makeup.transition", "video", {}, "video");
    // The address comes from published content, so its scheme is tested before a player gets it.
    // An "http" address or an empty one ends here.
    if (QUrl(address).scheme() != "https")
        return;
    from.open(
        FilmStudioVideoRoute{.firstClip = address,
                             .fallbackClip = address,
                             .title = filmStudioText(content, "makeup.transition", "title", "MAKE UP FILM"),
                             .copy = filmStudioText(content, "makeup.transition", "copy", {})},
        {.theme = from.theme()});
}

} // namespace sv
