/*
 * Drives the pick-then-review column from the state of one StyleEntryModel. Only the page number
 * and the review flag are kept here; images, picks, messages and busy state are read from page_ at
 * each call, and the page's changed signal is relayed so that bindings follow. The main button
 * either enters the review or hands over to the page's create(), depending on the route and the
 * flag. Of the two texts for the member, problem() comes first, and step() stays empty while there
 * is one.
 */
#include "creation/style/column/style_column.h"

#include "creation/style/style_entry_model.h"
#include "desktop/admin/admin_override_store.h"
#include "ui/navigation/home_controller.h"
#include "ui/text/counted.h"

namespace sv {
namespace {

QVariantMap stepOf(const QString& id, const QString& korean, const QString& english) {
    return {{"id", id}, {"korean", korean}, {"english", english}};
}

} // namespace

StyleColumn::StyleColumn(StyleEntryModel& page) : QObject(&page), page_(page) {
    connect(&page, &ScreenModel::changed, this, &StyleColumn::changed);
    // A review without a chosen image, such as one with just a portrait, falls back to picking
    // when new images arrive. No signal is needed here, since offerNewEntries() emits the page's
    // changed right afterwards.
    connect(&page, &StyleEntryModel::catalogChanged, this, [this] {
        if (page_.selection().entries().isEmpty())
            reviewMode_ = false;
    });
}

bool StyleColumn::showsBack() const {
    return reviewMode_ || page_.navigator().canPop();
}

bool StyleColumn::splitActions() const {
    return page_.route().splitActions;
}

QString StyleColumn::editable(const QString& key, const QString& fallback) const {
    return page_.service<AdminOverrideStore>().resolveText(key, fallback);
}

QString StyleColumn::title() const {
    // Fixed: a text key's default, shown as resolved
    return reviewMode_ ? editable("style.selected_title", "선택 이미지") : koEn("사진선택", "Photo Select");
}

int StyleColumn::pageCount() const {
    // Rounds up: 13 images make (13 + 5) / 6 = 3 pages, and none make 5 / 6 = 0.
    return int(page_.offered().size() + cardsPerPage - 1) / cardsPerPage;
}

void StyleColumn::setPageIndex(int index) {
    // Without images pageCount() - 1 is -1; the inner max keeps the upper bound at 0, as
    // std::clamp needs ordered bounds.
    index = std::clamp(index, 0, std::max(pageCount() - 1, 0));
    if (std::exchange(pageIndex_, index) != index)
        emit changed();
}

QList<int> StyleColumn::dots() const {
    constexpr int most = 5;
    // Centres the window, then pulls it back at either end: of 10 pages, page index 4 gives 2 to 6
    // and index 9 gives 5 to 9. With 3 pages the right-hand bound is -2, so the window starts at
    // 0.
    const int first = std::max(0, std::min(pageIndex_ - most / 2, pageCount() - most));
    QList<int> pages;
    for (int index = first; index < std::min(pageCount(), first + most); ++index)
        pages << index;
    return pages;
}

QString StyleColumn::pageLine() const {
    return QString("%1 / %2 · ").arg(std::min(pageIndex_ + 1, pageCount())).arg(pageCount()) +
           counted(page_.offered().size(), QT_TR_NOOP("%1 이미지"), QT_TR_NOOP("1 이미지"));
}

QVariantList StyleColumn::cardsOfPage(int index, const QString&) const {
    const auto rows = page_.cardRows(page_.offered().mid(index * cardsPerPage, cardsPerPage));
    return {rows.begin(), rows.end()};
}

QStringList StyleColumn::selectedIds() const {
    QStringList ids;
    for (const IdolStageEntry& entry : page_.selection().entries())
        ids << entry.id;
    return ids;
}

QString StyleColumn::problem() const {
    // Tested first because requireLogin() sets a message too, which would otherwise be reported as
    // a problem.
    if (page_.offersSignIn())
        return {};
    if (!page_.currentMessage().isEmpty())
        return page_.currentMessage();
    if (page_.offered().isEmpty())
        return translatable("이미지를 불러오지 못했습니다. 잠시 후 다시 확인해 주세요.");
    if (page_.selection().isWishTooLong())
        return editable("vuv.style_error",
                        translatable("리오 · 컷을 다시 불러와야 해요. 240자 이내로 짧게 적어 주세요."));
    return {};
}

QVariantMap StyleColumn::step() const {
    if (page_.offersSignIn() || !problem().isEmpty())
        return {};
    // Busy goes before review, since create() can run while the review is still showing.
    if (page_.isBusy())
        return stepOf("style-wait", "요청을 처리하고 있어요. 잠시 기다려 주세요.",
                      "Processing your request. Please wait.");
    if (reviewMode_)
        return editableStep("style-review", "vevu.style_review",
                            "고른 컷 세팅 완료! 선택한 이미지로 진행 합니다",
                            "Check your photos, then use the bottom button to continue.");
    if (page_.selection().noInputs())
        return editableStep("style-pick", "vevu.style_pick",
                            "무대에 어울리는 컷을 골라보거나 내 사진을 올려 줘요!",
                            "Choose a sample or upload your photo.");
    return pickedStep();
}

QVariantMap StyleColumn::editableStep(const QString& id, const QString& key, const QString& korean,
                                      const QString& english) const {
    // The guide names its speaker itself, also when an operator's text does.
    // Fixed: the speaker's name as an operator's text may begin with it
    const QString speaker = "루미 · ";
    const QString text = editable(key, korean);
    return stepOf(id, text.startsWith(speaker) ? text.mid(speaker.size()) : text, english);
}

QVariantMap StyleColumn::pickedStep() const {
    if (splitActions())
        return stepOf("style-picked", "‘이미지 선택’은 선택만 저장하고, ‘이미지 만들기’는 바로 제작해요.",
                      "Select images saves your picks. Create image starts generation.");
    const QString count = QString::number(page_.selection().entries().size());
    // Fixed: the Korean half of the step's pair, with its count.
    return stepOf("style-picked",
                  (page_.hasPortrait() ? "내 사진과 취향 사진 " : "") + count +
                      "장을 골랐어요. 최대 5장까지 고를 수 있고, 다시 누르면 선택이 풀려요. 준비되면 아래 "
                      "‘선택 완료’를 눌러 주세요.",
                  count + " of 5 selected. Tap a checked photo to remove it, or choose more. When you’re "
                          "ready, use the bottom button to review your picks.");
}

QString StyleColumn::mainLabel() const {
    if (splitActions())
        return page_.isBusy() ? koEn("처리 중…", "Working…") : koEn("이미지 만들기", "Create image");
    if (page_.isBusy())
        return page_.generates() ? tr("이미지 생성 중") : tr("저장 중");
    return reviewMode_ ? tr("이 취향으로 시작하기") : tr("선택 완료");
}

bool StyleColumn::mainEnabled() const {
    // An overlong wish blocks the button only in review; before it, the press either just opens
    // the review or reaches save(), which refuses with its own message.
    return page_.canSave() && !(reviewMode_ && page_.selection().isWishTooLong());
}

void StyleColumn::runMainAction() {
    // A page that generates skips the review; elsewhere the first press opens it and the second
    // one saves.
    if (page_.generates() || reviewMode_) {
        page_.create();
        return;
    }
    reviewMode_ = true;
    page_.clearMessage();
    // Sent by the page, whose message was cleared too; the relay set up in the constructor brings
    // it back to this column.
    emit page_.changed();
    emit scrollToTopRequested();
}

void StyleColumn::leaveReview() {
    reviewMode_ = false;
    emit changed();
}

void StyleColumn::leaveReviewForTop() {
    leaveReview();
    emit scrollToTopRequested();
}

void StyleColumn::goHome() {
    if (page_.route().closesOnHome)
        page_.dismiss();
    else
        returnToCorvelHome(page_);
}

} // namespace sv
