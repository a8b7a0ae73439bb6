/*
 * Shows the offered images in pages of 24 cards and words the page counter and the guide text
 * beside them. The cards are a snapshot, selection marks included, so refresh() rebuilds them
 * whenever the model signals a change or turn() moves to another page.
 */
#include "creation/style/desktop/style_grid.h"

#include "creation/style/style_entry_model.h"

namespace sv {

StyleGrid::StyleGrid(StyleEntryModel& page) : QObject(&page), page_(page) {
    connect(&page, &ScreenModel::changed, this, &StyleGrid::refresh);
}

int StyleGrid::pageCount() const {
    // Rounds up: 50 images make (50 + 23) / 24 = 3 pages.
    return int(page_.offered().size() + cardsPerPage - 1) / cardsPerPage;
}

void StyleGrid::refresh() {
    cards_.setRows(page_.cardRows(page_.offered().mid(pageIndex_ * cardsPerPage, cardsPerPage)));
    emit changed();
}

void StyleGrid::turn(int pages) {
    // A turn past either end stops at the first or last page; without images the index stays 0.
    pageIndex_ = std::clamp(pageIndex_ + pages, 0, std::max(pageCount() - 1, 0));
    refresh();
}

QString StyleGrid::pageText() const {
    const qsizetype offered = page_.offered().size();
    return QString("%1 / %2  ·  %3")
               .arg(std::min(pageIndex_ + 1, pageCount()))
               .arg(pageCount())
               .arg(offered) +
           koEn("장", offered == 1 ? " image" : " images");
}

QString StyleGrid::guideText() const {
    // A message outranks the busy text, and both outrank the text for an empty list.
    if (!page_.currentMessage().isEmpty())
        return page_.currentMessage();
    if (page_.isBusy())
        return koEn("요청을 처리하고 있어요. 잠시 기다려 주세요.", "Working on it. Please wait.");
    if (page_.offered().isEmpty())
        return koEn("이미지를 불러오지 못했어요. 내 사진을 올려 주세요.",
                    "Could not load the images. Add your photo instead.");
    return koEn(
        "마음에 드는 이미지를 5장까지 고르고, 내 사진을 올려 주세요. ‘이미지 선택’은 고른 것만 저장하고, "
        "‘이미지 만들기’는 바로 첫 사진을 만들어요.",
        "Pick up to five images you like and add your photo. ‘Select images’ only saves your picks; "
        "‘Create image’ makes your first shot right away.");
}

} // namespace sv
