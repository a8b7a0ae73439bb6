#pragma once

#include "sandbox/common.h"

#include <list>

namespace sv::sandbox {

struct Asset {
    std::string id;
    std::string owner;
    std::string mime;
    std::string sha256;
    std::size_t size = 0;
};

/// Uploaded and generated media, a file each.
class Assets {
public:
    explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const Asset& add(const std::string& owner, const std::string& mime, std::string_view bytes);
    /// Refuses with 404 when the asset is unknown or another member's.
    const Asset& get(const std::string& owner, const std::string& id) const;
    std::string bytes(const std::string& owner, const std::string& id) const;
    void remove(const std::string& owner, const std::string& id);
    /// Oldest first.
    const std::list<Asset>& all() const { return assets_; }

    Json save() const;
    void load(const Json& saved);

private:
    std::filesystem::path folder_;
    std::list<Asset> assets_;
};

} // namespace sv::sandbox
