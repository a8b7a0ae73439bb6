/*
 * Keeps media as one file per asset, named by its id, beside a list of records that `save` and
 * `load` carry as JSON. Reads and removals go through `get`, which checks the owner before a file
 * is touched. The records sit in a linked list, so references to them hold until that asset is
 * removed or `load` replaces the list.
 */
#include "sandbox/world/assets.h"

#include "sandbox/server/exchange.h"
#include "sandbox/world/stored.h"

namespace sv::sandbox {

SV_SANDBOX_STORED(Asset, id, owner, mime, sha256, size)

const Asset& Assets::add(const std::string& owner, const std::string& mime, std::string_view bytes) {
    const Asset asset{randomId(), owner, mime, sha256Hex(bytes), bytes.size()};
    writeFile(folder_ / asset.id, bytes);
    return assets_.emplace_back(asset);
}

// Another member's asset gives the same answer as an unknown id, so a caller can't tell that it
// exists.
const Asset& Assets::get(const std::string& owner, const std::string& id) const {
    const auto found = std::ranges::find(assets_, id, &Asset::id);
    if (found == assets_.end() || found->owner != owner)
        throw Refusal(404, "자료를 찾을 수 없습니다.");
    return *found;
}

std::string Assets::bytes(const std::string& owner, const std::string& id) const {
    return readFile(folder_ / get(owner, id).id).value();
}

// `get` throws before anything is deleted. The record is then found by address, so exactly that
// one goes.
void Assets::remove(const std::string& owner, const std::string& id) {
    const Asset* removed = &get(owner, id);
    std::filesystem::remove(folder_ / removed->id);
    assets_.remove_if([&](const Asset& asset) { return &asset == removed; });
}

Json Assets::save() const {
    return assets_;
}

void Assets::load(const Json& saved) {
    saved.get_to(assets_);
}

} // namespace sv::sandbox
