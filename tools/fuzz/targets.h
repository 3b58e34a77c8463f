// Everything that reads outside data, with what must hold of whatever it accepts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/profile.h"

namespace fuzz {

struct Target {
    std::string name;
    /// Whether the input was accepted. Aborts when a promise is broken.
    bool (*run)(std::string_view input);
    /// Inputs that are accepted, for the fuzzer to start from.
    std::vector<std::string> samples;
};

[[nodiscard]] std::vector<Target> allTargets();
[[nodiscard]] std::vector<Target> profileTargets();
[[nodiscard]] std::vector<Target> replyTargets();
[[nodiscard]] Target serverTarget();
[[nodiscard]] Target pictureTarget();

void mustHold(bool promise, const char* what);

[[nodiscard]] rules::SavedProfile sampleProfile();
[[nodiscard]] std::string sampleProfileText();
/// Puts a profile that was accepted through the rules that the map, the shop and a victory apply to it.
bool useProfile(const rules::SavedProfile& saved);

}  // namespace fuzz
