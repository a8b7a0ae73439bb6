#include "ui/guides/guide_voice.h"

#include "ui/guides/guide_board.h"
#include "ui/guides/guide_history.h"

namespace sv {

GuideVoice::~GuideVoice() {
    if (board_)
        board_->remove(*this);
}

void GuideVoice::componentComplete() {
    ScreenPart::componentComplete();
    addGuideServices(services());
    board_ = services().find<GuideBoard>();

    // One change of a model may set an id, a message and the visibility in turn. Only their sum counts.
    const auto refreshSoon = [this] {
        if (!std::exchange(refreshDue_, true))
            QMetaObject::invokeMethod(this, &GuideVoice::refresh, Qt::QueuedConnection);
    };
    connect(this, &GuideVoice::configured, this, &GuideVoice::changed);
    connect(this, &GuideVoice::changed, this, refreshSoon);
    connect(this, &GuideVoice::visibleChanged, this, refreshSoon);
    emit changed();
}

void GuideVoice::refresh() {
    refreshDue_ = false;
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
