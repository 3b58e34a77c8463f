#include "app/ui/update_band.h"

#include "app/ui/labels.h"

namespace game {

Ref<ColorLayer> updateBand(std::string_view text) {
    constexpr float kFontSize = 30;
    constexpr float kMargin = 10;
    auto band = make<ColorLayer>(kWhite, kOpaque, kUpdateBandSize);
    // A text too long for one line takes two at the same size, rather than one in small type.
    const TextStyle style{.color = kBlack,
                          .wrapWidth = kUpdateBandSize.width - 2 * kMargin,
                          .maxHeight = kUpdateBandSize.height - 2 * kMargin};
    band->add(textLabel(text, kFontSize, style), {.at = kUpdateBandSize.center()});
    return band;
}

}  // namespace game
