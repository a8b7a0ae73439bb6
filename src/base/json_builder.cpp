#include "base/json_builder.h"

namespace sv {
namespace {

// Below this many keys a search is quicker than an index.
constexpr std::size_t indexedFrom = 16;

} // namespace

bool JsonBuilder::key(std::string& name) {
    Open& object = open_.back();
    // As a plain list, which neither searches nor checks.
    auto& entries = static_cast<Json::object_t::Container&>(object.value->get_ref<Json::object_t&>());
    if (entries.size() >= indexedFrom && object.index.empty()) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            object.index.emplace(entries[i].first, i);
    }
    std::optional<std::size_t> found;
    if (!object.index.empty()) {
        if (const auto at = object.index.find(name); at != object.index.end())
            found = at->second;
    } else if (const auto at = std::ranges::find(entries, name, &Json::object_t::value_type::first);
               at != entries.end()) {
        found = std::size_t(at - entries.begin());
    }
    // As the library's own builder does, a repeated key keeps its place and takes the later value.
    if (!found) {
        if (entries.size() >= mostKeys_)
            return false;
        found = entries.size();
        if (!object.index.empty())
            object.index.emplace(name, *found);
        entries.emplace_back(std::move(name), nullptr);
    }
    slot_ = &entries[*found].second;
    return true;
}

bool JsonBuilder::place(Json value) {
    if (open_.empty()) {
        root_ = std::move(value);
        slot_ = &root_;
    } else if (open_.back().value->is_array()) {
        auto& entries = open_.back().value->get_ref<Json::array_t&>();
        entries.push_back(std::move(value));
        slot_ = &entries.back();
    } else {
        *slot_ = std::move(value);
    }
    return true;
}

bool JsonBuilder::open(Json value) {
    place(std::move(value));
    // An entry's place stays put until its container takes the next one, which is after it has closed.
    open_.push_back({slot_});
    return true;
}

bool JsonBuilder::close() {
    open_.pop_back();
    return true;
}

} // namespace sv
