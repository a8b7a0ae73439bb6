#pragma once

#include <QByteArrayView>

#include <optional>
#include <string_view>

namespace sv {

/// What the first bytes of an MP4 box declare.
struct Mp4BoxHeader {
    static constexpr int longest = 16;

    /// Points into the bytes that were read.
    std::string_view type;
    /// Of the header itself: 8 or 16.
    int length = 0;
    /// Of the whole box, never less than `length`. It may well exceed what is there.
    quint64 size = 0;

    /// `available` is the room from the box's start to the end of what holds it, which a box without a size
    /// fills. Nothing when `bytes` do not begin with a possible header.
    static std::optional<Mp4BoxHeader> read(QByteArrayView bytes, quint64 available);
};

} // namespace sv
