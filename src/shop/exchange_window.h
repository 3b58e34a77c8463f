// Six offers of gold, or of cubes, for gems.
#pragma once

#include <functional>

#include "app/ui/touch_blocker.h"
#include "rules/shop.h"

namespace game {

/// Locks the input until it closes, which it does as soon as an offer is chosen.
class ExchangeWindow : public TouchBlocker {
public:
    using Choice = std::function<void(rules::GemPackage)>;

    ExchangeWindow(const rules::GemPackages& packages, std::string_view picture, std::string_view caption,
                   const Choice& onChosen);

private:
    void menuToastBackCallback();
    void close();
};

}  // namespace game
