// One finger does everything on the field: it collects drops, selects and carries souls, marks an enemy, scrolls the
// map and aims the hero's skill.

#include <algorithm>

#include "app/player.h"
#include "app/ui/sounds.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"
#include "battle/upgrade_layer.h"

namespace game {
namespace {

constexpr std::string_view kLongPress = "long press";
constexpr float kLongPressSeconds = 0.2f;  ///< Of real time.
constexpr float kTopBandHeight = 50;       ///< The map may be pulled out from under the controls' top band.
constexpr float kScrollingEdge = 100;

constexpr Point kMixPanelPlace{-135, -380};
constexpr Point kMixPanelOffScreen{-615, -380};

/// How far a finger at `along` pushes the map in one move, on a screen of that length.
float edgePush(float along, float length) {
    // Nothing happens in the middle. On a length of 1000, a finger at 40 pushes by (100 - 40) /
    // 2.5 = 24 and one at 950 by -20, so the map moves faster the nearer the finger is to the
    // edge.
    return (std::clamp(along, kScrollingEdge, length - kScrollingEdge) - along) / 2.5f;
}

Rect pictureBox(const Node& unit, const Sprite& picture) {
    return Rect::around(unit.position(), picture.size());
}

}  // namespace

bool FieldLayer::wantsTouch(const Touch& touch) {
    // Only the first finger counts, and no new touch is taken while a soul is still being carried.
    return touch.id == 0 && !movingSoul;
}

void FieldLayer::touchBegan(const Touch& touch) {
    const Point point = toLocal(touch.location);
    tapDropAt(point);
    // The button is tested before the souls and ends the touch even when the skill is not ready,
    // so a soul beneath it is not picked by mistake.
    if (isOnSkillButton(touch.location)) {
        if (menuLayer->isSkillReady) beginAim(touch.location);
        return;
    }

    Soul* soul = soulAt(point);
    if (soul) pressSoul(*soul, point);
    // An enemy may stand over a soul, so the mark is toggled either way. Only a touch that met no
    // soul goes on to drop the selection.
    toggleFocusAt(point);
    if (soul) return;
    clearSelection();
    closeMixPanel();
}

void FieldLayer::touchMoved(const Touch& touch) {
    menuLayer->lowerSoulPanel();
    const Point point = toLocal(touch.location);
    if (movingSoul) {
        dragGhost(point);
        scrollAtEdges(touch.location, true);
    } else if (isLongPressPending) {
        // A pending press implies a selected soul: pressSoul selects before it sets the flag, and
        // clearSelection drops both. That is why the pointer is used unchecked here.
        if (pictureBox(*selectedSoul, *selectedSoul->body).contains(point)) {
            // The offset follows small movements of the finger, so the ghost does not jump when
            // the long press takes hold.
            touchOffset = selectedSoul->position() - point;
        } else {
            // Once the finger leaves the picture, the press is over and later moves scroll the
            // map. The soul stays selected.
            cancelLongPress();
            rangeCircle->setVisible(false);
        }
    } else if (isSkillAiming) {
        aimAt(touch.location);
    } else {
        scrollTo(position() + (touch.location - touch.previous) * kScrollPace);
    }
}

void FieldLayer::touchEnded(const Touch& touch) {
    // A press still pending on release counts as a tap. For a soul that is not new no timer runs,
    // so a press held on it is a tap however long it lasts.
    if (isLongPressPending) {
        cancelLongPress();
        if (!isGameOver) tapSoul();
    } else if (movingSoul) {
        putDownSoul();
    } else if (isSkillAiming) {
        setAiming(false);
        // Letting go over the button cancels the aim without using up the charge.
        if (!isOnSkillButton(touch.location)) releaseSkill(toLocal(touch.location));
    }
    if (!selectedSoul) menuLayer->raiseSoulPanel();
}

void FieldLayer::abandonTouch() {
    cancelLongPress();
    if (isSkillAiming) setAiming(false);
    if (!movingSoul) return;
    // The long press took the mark away, so it is put back. This must come before endMove, which
    // clears movingSoul. The soul's body moves only in putDownSoul, so it is still where it was
    // picked up.
    if (!movingSoul->isHero()) showMoveMark(*movingSoul);
    endMove();
}

// Selecting

Soul* FieldLayer::soulAt(Point point) const {
    for (Soul* soul : souls) {
        // Souls that are settling, mixing or locked cannot be picked. Among the others the touch
        // area is a square around the position, and where two overlap the one that came first
        // wins.
        if (soul->isResting || soul->isMixing || soul->isLocked) continue;
        if (Rect::around(soul->position(), {2 * soul->bodyRadius, 2 * soul->bodyRadius}).contains(point)) return soul;
    }
    return nullptr;
}

void FieldLayer::pressSoul(Soul& soul, Point point) {
    if (soul.isDropReady) harvest(soul);
    if (&soul != selectedSoul) selectSoul(soul);
    touchOffset = soul.position() - point;
    isLongPressPending = true;
    // Only a soul that may still move can be lifted. The delay is multiplied by the game's speed
    // to stay real time: at double speed it is 0.4 game seconds, which pass in 0.2.
    if (soul.isNew)
        scheduleOnce(kLongPress, kLongPressSeconds * director().timeScale(), [this] { longClickSchedule(); });
}

void FieldLayer::cancelLongPress() {
    unschedule(kLongPress);
    isLongPressPending = false;
}

void FieldLayer::selectSoul(Soul& soul) {
    if (selectedSoul) selectedSoul->setHighlighted(false);
    selectedSoul = &soul;
    soul.setHighlighted(true);
    rangeCircle->setVisible(!soul.isHero());
    rangeCircle->setScale(soul.getRange() / 48);
    rangeCircle->setPosition(soul.aimPoint());
    if (soul.isHero()) closeMixPanel();
}

void FieldLayer::clearSelection() {
    // The long press goes first, because its callback uses selectedSoul without checking it.
    cancelLongPress();
    if (selectedSoul) selectedSoul->setHighlighted(false);
    selectedSoul = nullptr;
    rangeCircle->setVisible(false);
    menuLayer->hideStats();
}

void FieldLayer::tapSoul() {
    menuTreeCallback();
    refreshStatBack();
    menuLayer->lowerSoulPanel();
}

void FieldLayer::refreshStatBack() {
    if (!selectedSoul) return;
    if (selectedSoul->isHero())
        menuLayer->showHeroStats(*selectedSoul);
    else
        menuLayer->showSoulStats(*selectedSoul);
}

void FieldLayer::menuTreeCallback() {
    if (movingSoul || isSkillAiming || player().inputLocked || !selectedSoul || selectedSoul->isMixing) return;
    if (selectedSoul->kind == rules::kZintarSoul || selectedSoul->kind >= rules::kBlackSoul) return;

    // An open panel is replaced on the spot, for instance when another soul is tapped; only a
    // panel that was not open slides in from the side.
    const bool wasOpen = upgradeLayer;
    if (wasOpen) upgradeLayer->removeFromParent();
    upgradeLayer = menuLayer->add(make<UpgradeLayer>(*this, *selectedSoul),
                                  {.at = wasOpen ? kMixPanelPlace : kMixPanelOffScreen, .z = 2});
    if (!wasOpen) upgradeLayer->run(ease(Ease::ExponentialOut, moveTo(0.2f, kMixPanelPlace)));
}

void FieldLayer::closeMixPanel() {
    // Leaving early when no panel is open also keeps the soul panel from being raised for nothing.
    if (!upgradeLayer) return;
    std::exchange(upgradeLayer, nullptr)->removeFromParent();
    menuLayer->raiseSoulPanel();
}

void FieldLayer::toggleFocusAt(Point point) {
    const auto tapped = std::ranges::find_if(
        enemies, [point](Enemy* enemy) { return enemy->isAlive && pictureBox(*enemy, *enemy->body).contains(point); });
    if (tapped == enemies.end()) return;
    // Has to be asked before clearFocus, which forgets the enemy. Tapping the marked enemy again
    // just takes the mark off.
    const bool wasFocus = *tapped == focusEnemy;
    clearFocus();
    if (wasFocus) return;

    focusEnemy = *tapped;
    targetMark =
        focusEnemy->add(make<Sprite>("item_sam.png"), {.at = {0, focusEnemy->halfHeight}, .z = 10, .color = kRed});
    targetMark->setRotation(-90);
    targetMark->run(forever(jumpBy(0.5f, {0, 0}, 10)));
}

void FieldLayer::clearFocus() {
    if (targetMark) std::exchange(targetMark, nullptr)->removeFromParent();
    focusEnemy = nullptr;
}

// Carrying a soul

void FieldLayer::longClickSchedule() {
    Soul& soul = *selectedSoul;
    playEffectIfEnabled("snd_btn_click2.mp3");
    // touchEnded looks at this flag before movingSoul, so if it stayed set, letting go would count
    // as a tap and the soul would not be put down.
    isLongPressPending = false;
    soul.removeChild(kMoveMarkTag);
    closeMixPanel();
    // Must follow closeMixPanel, which raises the soul panel when it closes one.
    menuLayer->lowerSoulPanel();
    showPickUpBurst(soul);

    movingSoul = &soul;
    pickUpPoint = soul.position();
    moveGhost = add(make<Node>(), {.at = pickUpPoint, .z = depth::kEffects});
    moveGhost->add(make<Sprite>("one.png"),
                   {.at = {0, -soul.halfHeight}, .anchor = {0.5f, 0}, .scale = soul.bodyRadius / 50, .opacity = 100});
    moveGhost->add(make<Sprite>(soul.readyFrame), {.at = {0, 80}, .scale = soul.body->scale(), .opacity = 200});
    setSoulsOpacity(kDimmed);
}

void FieldLayer::setSoulsOpacity(int opacity) {
    for (Soul* soul : souls)
        for (Sprite* part : {soul->body, soul->overlay, soul->shadow.get()}) part->setOpacity(opacity);
}

void FieldLayer::dragGhost(Point point) {
    moveGhost->setPosition(point + touchOffset);
    // The range circle is centred on the body, centerOffset below the picture's middle, while the
    // marker goes to the feet, half a height below.
    rangeCircle->setPosition(moveGhost->position() - Point{0, movingSoul->centerOffset});
    movingSoul->rangeMarker->setPosition(moveGhost->position() - Point{0, movingSoul->halfHeight});
}

void FieldLayer::putDownSoul() {
    Soul& soul = *movingSoul;
    if (!soul.isHero()) {
        // A soul put back exactly where it was keeps its right to move, and its mark. Any other
        // place uses it up. The hero is left out, as he carries no mark.
        soul.isNew = moveGhost->position() == pickUpPoint;
        if (soul.isNew) showMoveMark(soul);
    }
    // The ghost stands at the picture's middle and the body lies lower: a ghost at height 300 with
    // an offset of 30 puts the body at 270.
    FieldWorld::moveBody(soul.physicsBody, moveGhost->position() - Point{0, soul.centerOffset});
    playEffectIfEnabled("snd_move_down.mp3");
    soulElasticAnimation(soul);
    endMove();
}

void FieldLayer::endMove() {
    setSoulsOpacity(kOpaque);
    std::exchange(moveGhost, nullptr)->removeFromParent();
    movingSoul = nullptr;
    clearSelection();
}

// Scrolling

Point FieldLayer::keptOnMap(Point position) const {
    // Written with min and max because std::clamp is undefined when the low bound is above the
    // high one. Here the high bound would simply win.
    const auto between = [](float value, float low, float high) { return std::min(std::max(value, low), high); };
    // With a marginY of 100 the map may go from -150 to 100, the extra 50 being for the top band.
    return {between(position.x, -marginX, marginX), between(position.y, -marginY - kTopBandHeight, marginY)};
}

void FieldLayer::scrollTo(Point position) {
    setPosition(keptOnMap(position));
}

void FieldLayer::scrollAtEdges(Point finger, bool bottomToo) {
    Point push{edgePush(finger.x, kScreen.width), edgePush(finger.y, kScreen.height)};
    // A finger near the bottom gives a positive push, which is cut to zero here; the top edge
    // still scrolls.
    if (!bottomToo) push.y = std::min(push.y, 0.0f);
    scrollTo(position() + push);
}

}  // namespace game
