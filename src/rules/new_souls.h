// The reveals that present souls which have just become available.
#pragma once

#include <vector>

#include "rules/souls.h"

namespace rules {

/// A row of the table of reveals, or the kind of a special soul.
using NewSoulIndex = int;

constexpr int kNewSoulRows = 19;

/// The one to three kinds that a reveal shows, in their plain look. None for an index that is no reveal.
[[nodiscard]] std::vector<SoulKind> revealedKinds(NewSoulIndex index);

}  // namespace rules
