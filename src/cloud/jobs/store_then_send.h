#pragma once

#include "base/async/task.h"
#include "base/json.h"

#include <functional>
#include <memory>

namespace sv {

class CorvelStore;

/// The one way to send a request that is paid for: `record`, which holds the request id, is on disk under
/// `key` before `send` is called. Whatever happens afterwards, the next attempt finds the id and is not
/// charged again. Nothing is sent when the write fails or the account has changed.
Task<Json> storeThenSend(std::shared_ptr<CorvelStore> store, std::string key, Json record,
                         std::function<Task<Json>()> send);

} // namespace sv
