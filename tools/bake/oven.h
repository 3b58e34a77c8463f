// Brings an assets folder up to date with a plan.
//
// A job's outputs are kept in a cache under the hash of its key, so work is done once however many build folders ask
// for it. Several bakers may share one cache at the same time. It can be deleted whenever none is running.
#pragma once

#include "bake/plan.h"

namespace bake {

struct OvenSettings {
    Path assets;
    Path cache;
    Words only;  ///< patterns of the outputs to bake; empty for all
};

struct Outcome {
    int made = 0;    ///< jobs that ran
    int copied = 0;  ///< jobs whose outputs came from the cache
    Words faults;
};

[[nodiscard]] Outcome bakeAssets(const Plan& plan, const OvenSettings& settings);

}  // namespace bake
