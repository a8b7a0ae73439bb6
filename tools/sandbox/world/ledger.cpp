/*
 * Records charges and derives balances from them instead of storing a total, so the two can't
 * drift apart.
 */
#include "sandbox/world/ledger.h"

#include "sandbox/world/stored.h"

namespace sv::sandbox {

SV_SANDBOX_STORED(Charge, owner, requestId, kind, points, time)

void Ledger::charge(Charge charge) {
    // The points aren't compared: a repeated request with another price leaves the first charge as
    // it was.
    const auto same = [&](const Charge& paid) {
        return paid.owner == charge.owner && paid.kind == charge.kind && paid.requestId == charge.requestId;
    };
    if (std::ranges::none_of(charges_, same))
        charges_.push_back(std::move(charge));
}

// Two charges of 10 points leave 9,980 of the opening 10,000. The result may fall below zero.
int Ledger::balance(const std::string& owner) const {
    int balance = openingBalance;
    for (const Charge& charge : charges_)
        balance -= charge.owner == owner ? charge.points : 0;
    return balance;
}

Json Ledger::save() const {
    return charges_;
}

void Ledger::load(const Json& saved) {
    saved.get_to(charges_);
}

} // namespace sv::sandbox
