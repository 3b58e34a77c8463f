// The moves that are the same on every battle field. A bot for one mode chooses among them and adds its own.
#pragma once

#include <set>
#include <vector>

#include "battle/field_layer.h"
#include "drive/bots/bot.h"
#include "drive/driver.h"

namespace drive {

class FieldBot : public Bot {
public:
    /// For the field that is on screen.
    explicit FieldBot(Driver& gameDriver);

    [[nodiscard]] bool isPlaying() const override;

protected:
    /// The points that enemies walk through, in field coordinates.
    [[nodiscard]] virtual std::vector<game::Point> road() const;
    /// The part of it that posted souls should reach.
    [[nodiscard]] virtual std::vector<game::Point> roadToGuard() const { return road(); }

    /// Closes the topmost of the pause window, a soul's details and the chart; false when none is open.
    bool closeWindow();
    /// Taps one coin, gem or ready producer.
    void collectLoot();
    /// Aims the hero's skill at the thickest crowd, when it is ready and has something worth hitting.
    void useSkill();
    /// Taps an ingredient of `target`, and then `target` on the mix panel.
    void mix(rules::SoulKind target);
    /// Carries one soul that has not been posted yet to where it reaches the most road.
    void postSoul();
    /// Has `postSoul` think about that soul again.
    void repost(const game::Soul& soul);
    /// The kinds of the souls that a mix could use.
    [[nodiscard]] std::vector<rules::SoulKind> army() const;

    /// Picks the soul up and lets it go at that point of the field. Both must be on screen.
    void carry(const game::Soul& soul, game::Point to);
    void aimSkillAt(game::Point point);
    /// Scrolls, if need be, until a finger can touch that point of the field. False when it still cannot.
    bool reveal(game::Point point);
    /// Taps bare ground until nothing is selected and the summon panel is up.
    void deselect();

    Driver& driver;
    const game::Ref<game::FieldLayer> field;
    const game::Ref<game::MenuLayer> controls;

private:
    /// Whether a touch there would go to the field, not to one of the controls.
    [[nodiscard]] bool reachesField(game::Point onScreen) const;
    [[nodiscard]] game::Point bareGround() const;
    void centreOn(game::Point point);
    void drag(game::Point from, game::Point to, float holdSeconds = 0);
    [[nodiscard]] game::Point bestPost(const game::Soul& soul) const;

    std::set<std::pair<int, rules::SoulKind>> posted_;  // Serial and kind: a mix makes a soul worth posting again.
};

}  // namespace drive
