#include "ui/guides/guide_voice.h"

#include "ui/guides/guide_board.h"
#include "ui/guides/guide_history.h"

namespace sv {

GuideVoice::~GuideVoice() {
    if (board_)
        board_->remove(*this);
}

void GuideVoice::classBegin() {
    ScreenPart::classBegin();
    // Items begin in the order of the page but complete in reverse, and the board is to read from the top.
    refreshSoon();
}

void GuideVoice::componentComplete() {
    ScreenPart::componentComplete();
    addGuideServices(services());
    board_ = services().find<GuideBoard>();

    connect(this, &GuideVoice::configured, this, &GuideVoice::changed);
    connect(this, &GuideVoice::changed, this, &GuideVoice::refreshSoon);
    connect(this, &GuideVoice::visibleChanged, this, &GuideVoice::refreshSoon);
    emit changed();
}

// One change of a model may set an id, a message and the visibility in turn. Only their sum counts.
void GuideVoice::refreshSoon() {
    if (!std::exchange(refreshDue_, true))
        QMetaObject::invokeMethod(this, &GuideVoice::refresh, Qt::QueuedConnection);
}

void GuideVoice::refresh() {
    refreshDue_ = false;
    if (!board_)
        return;
    if (isVisible()) {
        board_->put(*this);
        review();
    } else if (!screen() || !screen()->isCovered()) {
        board_->remove(*this);
        history_.reset();
        setOpen(false);
        forget();
    }
}

void GuideVoice::restore(std::shared_ptr<BasicGuideHistory> history, const QString& id) {
    if (history == history_ && id == claimedId_)
        return;
    history_ = std::move(history);
    claimedId_ = id;
    setOpen(false);
    history_->launch(awaitClaim(this, generation_, history_->claim(id)));
}

Task<> GuideVoice::awaitClaim(QPointer<GuideVoice> guide, int generation, Task<bool> claim) {
    const bool firstTime = co_await claim;
    if (guide && guide->generation_ == generation && firstTime)
        guide->setOpen(true);
}

void GuideVoice::setOpen(bool open) {
    ++generation_;
    if (std::exchange(open_, open) != open)
        emit openChanged();
}

} // namespace sv
