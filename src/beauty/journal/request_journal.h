#pragma once

#include "base/async/task.h"
#include "base/json.h"

#include <functional>
#include <memory>

namespace sv {

class CorvelStore;

/// Makes a paid beauty request idempotent across lost answers, crashes and restarts. The request is stored,
/// with a fresh request id, under "makeupPending:" + the member's id before it is sent; a later attempt sends
/// the stored body again, id and all. One request may be pending a member, and only an identical one joins
/// it. The entry goes once the service has answered with an id for that request id, or when the service
/// refuses the very first send of it outright, so that one refusal does not lock the member out.
class BeautyRequestJournal {
public:
    using Send = std::function<Task<Json>(QString path, Json body)>;

    BeautyRequestJournal(std::shared_ptr<CorvelStore> store, QString uid,
                         std::function<QString()> currentMember)
        : store_(std::move(store)), uid_(std::move(uid)), currentMember_(std::move(currentMember)) {}

    std::string key() const;
    /// Throws `StateError` unless the journal's member is the one signed in.
    void check() const;
    /// The pending entry, if any.
    std::optional<Json> read() const;

    /// Stores the request, or joins the identical pending one, and sends it. A different request while one
    /// is pending is refused and nothing is sent.
    Task<Json> submit(QString path, Json body, Send send);
    /// Sends the pending request again; `expected` is an entry already read.
    Task<Json> retry(Send send, std::optional<Json> expected = {});

private:
    Task<Json> sendEntry(Json entry, Send send, bool firstSend);
    Task<> removeEntry(QString requestId);

    std::shared_ptr<CorvelStore> store_;
    QString uid_;
    std::function<QString()> currentMember_;
};

/// A refusal after which the request, as it stands, will never be accepted.
bool refusesRequestOutright(const std::exception& failure);

} // namespace sv
