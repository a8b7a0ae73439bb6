#include "sandbox/world/ledger.h"

#include "sandbox/world/stored.h"

namespace sv::sandbox {

SV_SANDBOX_STORED(Charge, owner, requestId, kind, points, time)

void Ledger::charge(Charge charge) {
    const auto same = [&](const Charge& paid) {
        return paid.owner == charge.owner && paid.requestId == charge.requestId;
    };
    if (std::ranges::none_of(m_charges, same))
        m_charges.push_back(std::move(charge));
}

int Ledger::balance(const std::string& owner) const {
    int balance = openingBalance;
    for (const Charge& charge : m_charges)
        balance -= charge.owner == owner ? charge.points : 0;
    return balance;
}

Json Ledger::save() const {
    return m_charges;
}

void Ledger::load(const Json& saved) {
    saved.get_to(m_charges);
}

} // namespace sv::sandbox
