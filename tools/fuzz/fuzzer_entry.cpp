// What libFuzzer calls. The variable FUZZ_TARGET names the target.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz/targets.h"

namespace {

fuzz::Target chosenTarget() {
    // Null when the variable is unset, and a std::string must not be built from null.
    const char* name = std::getenv("FUZZ_TARGET");
    const std::vector<fuzz::Target> targets = fuzz::allTargets();
    const auto found = std::ranges::find(targets, std::string(name ? name : ""), &fuzz::Target::name);
    fuzz::mustHold(found != targets.end(), "FUZZ_TARGET names a target");
    return *found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Chosen at the first input and then kept, so the targets and their samples are built once per
    // process.
    static const fuzz::Target target = chosenTarget();
    target.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
