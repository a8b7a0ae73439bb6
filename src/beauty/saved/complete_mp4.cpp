/*
 * Walks the nested boxes of an MP4 without copying or decoding media. `takeBox` is the single
 * step: it shortens the caller's view by one whole box, and the other helpers loop over it on
 * their own copies of the view. A film passes when it has the required top-level boxes and a path
 * down to a video handler.
 */
#include "beauty/saved/complete_mp4.h"

#include "base/media/mp4_box.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace sv {
namespace {

struct Box {
    std::string_view type;
    QByteArrayView content;
};

/// Takes the first box off `rest`. Nothing, with `rest` untouched, when no whole box stands there.
std::optional<Box> takeBox(QByteArrayView& rest) {
    const auto header = Mp4BoxHeader::read(rest, rest.size());
    // A box that claims more bytes than are left is a truncated file, not a shorter box.
    if (!header || header->size > quint64(rest.size()))
        return std::nullopt;
    const auto size = qsizetype(header->size);
    const Box box{header->type, rest.first(size).sliced(header->length)};
    rest = rest.sliced(size);
    return box;
}

bool isFilledWithBoxes(QByteArrayView range) {
    // The walk stops at the first thing that is no whole box, so bytes left over mean a broken
    // range.
    while (takeBox(range)) {
    }
    return range.isEmpty();
}

bool hasBox(QByteArrayView range, std::string_view type, qsizetype leastContent) {
    while (const auto box = takeBox(range)) {
        if (box->type == type && box->content.size() >= leastContent)
            return true;
    }
    return false;
}

enum class Search { Found, Absent, Broken };

/// Descends through the boxes that `path` names. The first video handler or broken walk decides.
Search findVideoHandler(QByteArrayView range, std::span<const std::string_view> path) {
    // A handler box starts with four bytes of version and flags and four further bytes; the
    // handler type stands in bytes 8 to 11.
    if (path.empty())
        return range.size() >= 12 && range.sliced(8).startsWith("vide") ? Search::Found : Search::Absent;
    // The whole level is checked before any descent, so damage behind a good track still counts.
    // For the top level this is also the check that the boxes fill the file.
    if (!isFilledWithBoxes(range))
        return Search::Broken;
    while (const auto box = takeBox(range)) {
        if (box->type != path.front())
            continue;
        // `Absent` moves on to the next box of that type, so an audio track in front of the video
        // track does no harm.
        if (const Search below = findVideoHandler(box->content, path.subspan(1)); below != Search::Absent)
            return below;
    }
    return Search::Absent;
}

} // namespace

bool completeMp4(QByteArrayView bytes) {
    static constexpr std::string_view toHandler[] = {"moov", "trak", "mdia", "hdlr"};
    return hasBox(bytes, "ftyp", 8) && hasBox(bytes, "mdat", 1) &&
           findVideoHandler(bytes, toHandler) == Search::Found;
}

} // namespace sv
