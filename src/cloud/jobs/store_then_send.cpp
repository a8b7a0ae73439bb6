/*
 * Awaits the write of the record, then checks the session, and only then calls `send`, so an
 * exception from either earlier step leaves the request unsent.
 */
#include "cloud/jobs/store_then_send.h"

#include "core/store/corvel_store.h"

namespace sv {

Task<Json> storeThenSend(std::shared_ptr<CorvelStore> store, std::string key, Json record,
                         std::function<Task<Json>()> send) {
    co_await store->set(std::move(key), std::move(record));
    store->checkSession();
    co_return co_await send();
}

} // namespace sv
