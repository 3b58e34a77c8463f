// Profile pictures for accounts that have no real social network behind them.
#pragma once

#include <string>

namespace server {

/// A PNG of a little spirit whose colours and face follow from the id.
std::string drawAvatar(const std::string& id);

}  // namespace server
