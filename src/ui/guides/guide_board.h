#pragma once

#include "ui/guides/guide_character.h"

#include <QStringList>

#include <vector>

namespace sv {

class GuideVoice;
class Services;

/// The guides that are showing now, whose texts the guide call sheet repeats.
class GuideBoard {
public:
    /// A guide that is there already keeps its place.
    void put(const GuideVoice& guide);
    void remove(const GuideVoice& guide);

    /// What `character` says on the top page and outside every page: distinct texts, the earliest guide's
    /// first.
    QStringList lines(GuideCharacter::Value character) const;

private:
    std::vector<const GuideVoice*> guides_;
};

/// Adds `GuideBoard` and `GuideHistories` to the process-wide services, unless they are there.
void addGuideServices(Services& services);

} // namespace sv
