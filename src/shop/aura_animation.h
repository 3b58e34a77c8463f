// The suspense of making or mixing an aura: a circle whirls while the screen turns white, then the result is shown
// until a tap. For a player who is logged in, the result waits for the server to hear of the payment.
#pragma once

#include <functional>

#include "app/ui/touch_blocker.h"
#include "engine/http.h"
#include "rules/stats.h"

namespace game {

/// Locks the input from its start until it is closed.
class AuraAnimation : public TouchBlocker {
public:
    static constexpr int kZ = 2;

    struct Script {
        std::string title;
        /// Whether a tap may cut the wait short.
        bool isSkippable = false;
        /// Called when the payment has been reported, or needs no report. May be left out.
        std::function<void()> settled;
        /// Decides the result, and shows it through the functions below.
        std::function<void(AuraAnimation&)> reveal;
    };

    explicit AuraAnimation(Script script);

    void showTitle(std::string_view text);
    void showCircle(rules::AuraId aura);
    /// In place of the circle, at that height in the showcase.
    void showPicture(std::string_view picture, float y);

    void touchEnded(const Touch& touch) override;

private:
    void addShowcase();
    void onRequestDataCompleted(const HttpResponsePacket& response);
    void settle();
    void enableStopAnimation() { stopAllowed = true; }
    void menuStopAuraAnimation();
    void showResult();
    void setClosePossible() { phase = Phase::Closable; }
    void menuTmpBackCallback();

    Script script;
    TextLabel* title = nullptr;
    Sprite* circle = nullptr;
    Node* particles = nullptr;
    ColorLayer* whiteLayer = nullptr;

    enum class Phase { Uploading, Whitening, Revealed, Closable } phase = Phase::Uploading;
    bool stopAllowed = false;
};

}  // namespace game
