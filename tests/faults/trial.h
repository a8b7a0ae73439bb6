#pragma once

#include "sandbox/sandbox.h"
#include "support/faults/road.h"

#include <gmock/gmock.h>

namespace sv::test {

inline constexpr auto standInPhoto = "assets/images/cast-01.webp";

/// Set by scripts/faults: every case, in place of a sample.
bool isLongRun();

/// A share of one road's cases, so that several processes can work on them side by side.
struct Lane {
    static constexpr int count = 3;

    std::size_t roadIndex;
    int index;

    const Road& road() const { return roads()[roadIndex]; }
    std::string name() const { return road().name + ("_" + std::to_string(index)); }
};
/// With `builtProgram`, only the roads that a walker with nothing but the window can take.
std::vector<Lane> allLanes(bool builtProgram = false);

/// What must hold at any moment: each store below `home` loads its newest snapshot, each file under a final
/// name is whole, no job is paid twice, and each paid request can be found again in a store.
void expectSound(const Road& road, const QString& home, sandbox::Sandbox& sandbox);

/// The same, and the road's jobs are paid and its result is saved as the service made it.
void expectArrived(const Road& road, const QString& home, sandbox::Sandbox& sandbox,
                   const QString& resultFile);

/// The files below `home` that bear a temporary name.
QStringList unfinishedFiles(const QString& home);

} // namespace sv::test

#define INSTANTIATE_LANES(Suite, builtProgram)                                                               \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(allLanes(builtProgram)),                             \
                             [](const auto& lane) { return lane.param.name(); })
