/*
 * Pairs a location text with the kind that says how to read it.
 */
#pragma once

#include <QString>

namespace sv {

/// Where a player finds its media.
struct VideoSource {
    enum class Kind { Asset, File, Network };

    static VideoSource asset(QString assetPath) { return {Kind::Asset, std::move(assetPath)}; }
    static VideoSource file(QString path) { return {Kind::File, std::move(path)}; }
    static VideoSource network(QString address) { return {Kind::Network, std::move(address)}; }

    Kind kind = Kind::Asset;
    QString location;

    // The same text as an asset and as a file makes two different sources.
    bool operator==(const VideoSource&) const = default;
};

} // namespace sv
