/*
 * Loads the input as the store's snapshot and checks the results that the vault lists from it. A
 * snapshot that the store refuses with a FileError ends the run, as there are no records to check.
 */
#include "cloud/vault/temporary_result_vault.h"
#include "cloud/vault/vault_files.h"
#include "fuzz/fuzz.h"
#include "support/basics/manual_clock.h"
#include "support/basics/wait.h"

#include <QFileInfo>

namespace sv::fuzz {

/// The input is a snapshot of the store, which holds the vault's records.
void feed(QByteArrayView input) {
    const QString folder = QFileInfo(scratchFile("state-1-0.json", input)).path();
    const auto clock = std::make_shared<test::ManualClock>();
    // A fixed time makes the same input expire the same results on every run.
    clock->setNow(QDateTime::fromMSecsSinceEpoch(1'800'000'000'000));
    const auto store = std::make_shared<CorvelStore>(folder, clock, [] { return true; });
    if (!test::failureOf<FileError>(store->load()).isEmpty())
        return;

    const auto vault =
        std::make_shared<TemporaryResultVault>(store, "mina", [] { return "mina"; }, nullptr, clock);
    for (const VaultItem& item : vault->visible()) {
        require(vault->available(item.id), "what is listed is available");
        // A stored file name must not lead out of the folder, as one with "../" in it would.
        require(QFileInfo(vault->file(item.id)).path() == folder, "a result lies in the account's folder");
        require(item.created < item.expires, "a result expires after it was made");
    }
    if (const auto wait = vault->untilNextExpiry())
        const Timer expiry = clock->after(*wait, [] {});
}

} // namespace sv::fuzz
