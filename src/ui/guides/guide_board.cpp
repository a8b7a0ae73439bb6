/*
 * Keeps non-owning pointers to the guides that show, in the order they were first put, and gathers
 * the texts of one speaker from them. A guide must leave the board before it is destroyed, which
 * the destructor of `GuideVoice` sees to.
 */
#include "ui/guides/guide_board.h"

#include "platform/platform.h"
#include "ui/guides/guide_history.h"
#include "ui/guides/guide_voice.h"

#include <algorithm>

namespace sv {

void GuideBoard::put(const GuideVoice& guide) {
    if (std::ranges::find(guides_, &guide) == guides_.end())
        guides_.push_back(&guide);
}

void GuideBoard::remove(const GuideVoice& guide) {
    std::erase(guides_, &guide);
}

QStringList GuideBoard::lines(GuideCharacter::Value character) const {
    QStringList lines;
    for (const GuideVoice* guide : guides_) {
        if (guide->speaking() != character || !guide->isOnTop())
            continue;
        const QString text = guide->text().trimmed();
        if (!text.isEmpty() && !lines.contains(text))
            lines << text;
    }
    return lines;
}

void addGuideServices(Services& services) {
    // The board's presence stands for both services, so the two must be added together.
    if (services.find<GuideBoard>())
        return;
    services.make<GuideBoard>();
    services.make<GuideHistories>(services.get<Platform>().folders.applicationSupport);
}

} // namespace sv
