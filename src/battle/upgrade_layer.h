// The mix panel: what the selected soul can become, what each of those needs, and the mix itself.
#pragma once

#include <vector>

#include "app/game.h"
#include "rules/souls.h"

namespace game {

class FieldLayer;
class Soul;

class UpgradeLayer : public Layer {
public:
    /// Shows the field as it is now. The field places the panel, and makes a new one when the souls have changed.
    UpgradeLayer(FieldLayer& field, Soul& selected);

private:
    void addTarget(rules::SoulKind target, float left, bool isAvailable);
    void addIngredients(rules::SoulKind target, float left);
    void addBackground(int slots);

    std::vector<Soul*> partnersOfKind(rules::SoulKind kind) const;
    bool hasIngredient(rules::SoulKind target, std::size_t index) const;
    bool canMix(rules::SoulKind target) const;

    void menuDetailCallback(rules::SoulKind target, bool isAvailable);
    void menuUpgradeCallback();
    void consumeIngredients();
    void consume(Soul& ingredient);
    void makeNewSoul();
    void doneMakeNewSoul();

    FieldLayer& fieldLayer;
    const Weak<Soul> soul;
    const rules::SoulKind soulKind;
    rules::SoulKind targetKind = 0;
    rules::SoulKind outcome = 0;  ///< Decided as the mix begins, so that its sheet is decoded by the time it shows.
    Menu* const menu;
};

}  // namespace game
