/*
 * Loads the input as an overrides file, makes one edit and loads the file again with a second
 * store, to see that the edit was saved and the other entries survived. Input whose root is no
 * object is only loaded.
 */
#include "base/async/background.h"
#include "desktop/admin/admin_override_store.h"
#include "fuzz/fuzz.h"
#include "support/basics/wait.h"

namespace sv::fuzz {
namespace {

std::shared_ptr<AdminOverrideStore> loaded(const QString& file) {
    const auto store = std::make_shared<AdminOverrideStore>(file, "");
    test::await(store->load());
    return store;
}

} // namespace

void feed(QByteArrayView input) {
    const QString file = scratchFile("overrides.json", input);
    const auto before = loaded(file);
    const Json root = parseJson(input).value_or(Json());
    if (!root.is_object())
        return;

    before->upsertTextOverride("edited", "text");
    // The save has to reach the file before the second store reads it.
    finishBackgroundWork();
    const auto after = loaded(file);
    require(after->resolveText("edited", {}) == "text", "an edit is saved, whatever the file held");
    for (const char* section : {"media", "text"}) {
        for (const auto& entry : objectAt(root, section).items()) {
            const QString key = QString::fromStdString(entry.key());
            // `before` holds the edit as well, so an input with its own "edited" text still
            // compares equal.
            require(after->mediaFor(key) == before->mediaFor(key) &&
                        after->hiddenFor(key) == before->hiddenFor(key) &&
                        after->resolveText(key, {}) == before->resolveText(key, {}),
                    "an edit keeps the other overrides");
        }
    }
}

} // namespace sv::fuzz
