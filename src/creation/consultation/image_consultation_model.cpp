/*
 * Moves a card through the questions by one index. Starting finds the first open question, saving
 * an option stores the whole list of answers and goes on, and reopening sets `editing_` so that
 * the next save returns to the summary. The answers in memory change only after the store has
 * accepted them, so a failed save leaves the card on the same question.
 */
#include "creation/consultation/image_consultation_model.h"

#include "core/store/corvel_store.h"
#include "creation/consultation/image_consultation.h"

namespace sv {
namespace {

// Null for an index without a question, such as the summary's 3, for which the getters then return
// empty values. `cmp_less` compares the signed index with the unsigned size correctly.
const ConsultationQuestion* questionAt(int index) {
    const auto& questions = imageConsultationQuestions();
    return index >= 0 && std::cmp_less(index, questions.size()) ? &questions[static_cast<size_t>(index)]
                                                                : nullptr;
}

} // namespace

ImageConsultationModel::ImageConsultationModel(ScreenContext context, std::function<void()> onChanged)
    : ScreenModel(std::move(context)), onChanged_(std::move(onChanged)) {}

void ImageConsultationModel::start() {
    answers_ = imageAnswers(store());
    const auto open = std::ranges::find(answers_, QString());
    // With no empty answer `find` gives the end, so the index becomes 3. With only the first
    // question answered it becomes 1.
    index_ = static_cast<int>(open - answers_.begin());
}

QString ImageConsultationModel::coach() const {
    const auto* shown = questionAt(index_);
    return shown ? shown->coach : QString();
}

QString ImageConsultationModel::question() const {
    const auto* shown = questionAt(index_);
    return shown ? shown->question : QString();
}

QStringList ImageConsultationModel::options() const {
    const auto* shown = questionAt(index_);
    return shown ? shown->options : QStringList();
}

QStringList ImageConsultationModel::summary() const {
    QStringList labels;
    for (int question = 0; question < answers_.size(); ++question)
        labels << questionAt(question)->name + " · " + answers_[question];
    return labels;
}

void ImageConsultationModel::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    emit changed();
}

void ImageConsultationModel::reopen(int question) {
    if (index_ != 3 || !questionAt(question) || !isActionable())
        return;
    index_ = question;
    editing_ = true;
    reply_.clear();
    emit changed();
}

Task<> ImageConsultationModel::save(QString option) {
    // Drops a second choice while a save is running and any choice at the summary, which also
    // keeps `next[index_]` in range.
    if (saving_ || !enabled_ || !isCurrent() || !questionAt(index_))
        co_return;
    QStringList next = answers_;
    next[index_] = option;
    saving_ = true;
    emit changed();

    Json list = Json::array();
    for (const QString& answer : next)
        list.push_back(answer);
    bool saved = false;
    try {
        co_await store().set(imageConsultationKey, std::move(list));
        saved = true;
    } catch (const Failure&) {
    }
    // The model may have been closed during the wait; then its state is left alone and nothing is
    // emitted.
    if (isClosed())
        co_return;
    saving_ = false;
    if (saved && isCurrent()) {
        answers_ = next;
        // Read before `index_` moves on, because the reply belongs to the question just answered.
        reply_ = questionAt(index_)->reply;
        // Question 2 leads on to 3, the summary; an edited question goes straight back there.
        index_ = editing_ ? 3 : index_ + 1;
        if (editing_)
            reply_.clear();
        editing_ = false;
        emit changed();
        if (onChanged_)
            onChanged_();
        co_return;
    }
    // Fixed: the consultation card shows its texts as written
    if (!saved)
        reply_ = "답변을 저장하지 못했어요. 다시 선택해 주세요.";
    emit changed();
}

} // namespace sv
