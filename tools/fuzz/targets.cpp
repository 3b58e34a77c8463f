/*
 * Joins the targets into one list and aborts on a broken promise, which libFuzzer records as a
 * crash together with the input.
 */
#include "fuzz/targets.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

std::vector<Target> allTargets() {
    std::vector<Target> targets = profileTargets();
    for (const Target& target : replyTargets()) targets.push_back(target);
    targets.push_back(serverTarget());
    targets.push_back(pictureTarget());
    return targets;
}

void mustHold(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "Broken promise: %s\n", what);
    std::abort();
}

}  // namespace fuzz
