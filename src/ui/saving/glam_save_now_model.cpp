/*
 * Runs one save at a time for a button: it asks the route for a file, reads it in the background
 * and offers it in a save dialog. The state drives both the label and the outcome text, and
 * changed is emitted when a save starts and when it ends.
 */
#include "ui/saving/glam_save_now_model.h"

#include "base/async/background.h"
#include "base/files.h"
#include "platform/file_export.h"
#include "ui/saving/sharing.h"

#include <QRegularExpression>

namespace sv {

QString GlamSaveNowModel::label() const {
    if (isBusy())
        return koEn("저장 준비 중…", "Preparing…");
    if (route_.label)
        return route_.label();
    return route_.video ? koEn("영상 저장", "Save video") : koEn("폰에 저장", "Save to phone");
}

QString GlamSaveNowModel::outcome() const {
    switch (state_) {
    case State::Saved:
        return koEn("저장했어요.", "Saved.");
    case State::Cancelled:
        return koEn("저장을 취소했어요. 버튼을 누르면 다시 저장할 수 있어요.",
                    "Save cancelled. Tap the button to save again.");
    case State::Failed:
        return koEn("저장하지 못했어요. 다시 시도해 주세요.", "Could not save. Please try again.");
    default:
        return {};
    }
}

Task<> GlamSaveNowModel::runSave() {
    // The exchange marks the save as busy before the first wait, so a second tap returns here and
    // leaves the first save running.
    if (std::exchange(state_, State::Busy) == State::Busy)
        co_return;
    emit changed();
    try {
        state_ = co_await offerFile();
    } catch (const std::exception&) {
        state_ = State::Failed;
    }
    emit changed();
}

Task<GlamSaveNowModel::State> GlamSaveNowModel::offerFile() {
    // The copy keeps the provider alive while it is awaited, even if stop clears the route's own.
    const auto provide = route_.file;
    const std::optional<QString> file = provide ? co_await provide() : std::nullopt;
    if (!file)
        co_return State::Failed;
    const QByteArray bytes = co_await inBackground([&] { return readFile(*file); });
    if (!context()->isCurrent())
        co_return State::Failed;

    // Each character outside the set becomes an underscore: "look 1/a" is saved as "look_1_a".
    const QString name = QString(route_.baseName).replace(QRegularExpression("[^A-Za-z0-9_-]"), "_") + "." +
                         (route_.video ? "mp4" : glamSaveImageType(bytes));
    const bool saved = (co_await saveWithDialog(platform(), bytes, name)).has_value();
    co_return saved ? State::Saved : State::Cancelled;
}

} // namespace sv
