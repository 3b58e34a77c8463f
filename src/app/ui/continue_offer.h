// The last chance of a survival run or a puzzle round: the screen dims, and one blinking button offers to play on.
//
//     add(ContinueOffer::forGems(texts, [this] { playOn(); }, [this] { endGame(); }), {.z = 4});
#pragma once

#include <functional>
#include <string_view>

#include "app/game.h"
#include "app/ui/texts.h"

namespace game {

/// It removes itself, and then calls `taken` for a tap on the button or `expired` after five seconds. The price is
/// for `taken` to collect.
class ContinueOffer : public ColorLayer {
public:
    using Answer = std::function<void()>;

    static constexpr int kGemPrice = 5;

    /// Shows the item's picture. Reads the text "use_cube".
    static Ref<ContinueOffer> forItem(std::string_view picture, const Texts& texts, Answer taken, Answer expired);
    /// Reads the texts "use_gem" and "confirm".
    static Ref<ContinueOffer> forGems(const Texts& texts, Answer taken, Answer expired);

    ContinueOffer(Answer taken, Answer expired);

private:
    void present(const Ref<Button>& button, const Placement& placement, const Ref<Node>& question, float questionY);
    void take();

    Answer taken;
};

}  // namespace game
