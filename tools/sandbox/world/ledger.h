#pragma once

#include "sandbox/common.h"

#include <vector>

namespace sv::sandbox {

struct Charge {
    std::string owner;
    std::string requestId;
    /// The kind of job that was paid for.
    std::string kind;
    int points = 0;
    Millis time = {};
};

/// What members have paid.
class Ledger {
public:
    static constexpr int openingBalance = 10'000;

    /// Does nothing when the member has already paid for this request id and kind of job.
    void charge(Charge charge);
    int balance(const std::string& owner) const;
    /// Oldest first.
    const std::vector<Charge>& charges() const { return charges_; }

    Json save() const;
    void load(const Json& saved);

private:
    std::vector<Charge> charges_;
};

} // namespace sv::sandbox
