// The strip of a chapter's gates, which is dragged, stepped and tapped.
#include <algorithm>

#include "app/ui/fades.h"
#include "app/ui/rank_widgets.h"
#include "rules/world_map.h"
#include "world/world_scene.h"

namespace game {
namespace {

constexpr float kStripY = 120;
constexpr int kDimArrow = 100;
// The strip follows the finger at this rate: 100 of finger travel moves it by 70. Together with
// kTapReach, a touch stops being a tap after about 21 of travel.
constexpr float kDragFactor = 0.7f;
/// A touch that has moved the strip farther than this is a drag, and no longer a tap.
constexpr float kTapReach = 15;
// Lets a new touch stop the slide alone, without ending the strip's fade-in.
constexpr int kSlideTag = 1;

/// A square around a tile, by how many places that is from the middle.
struct Zone {
    int step;
    float reach;
};
// The middle comes first, so it would win if zones overlapped.
constexpr Zone kZones[] = {{0, 80}, {-1, 53}, {1, 53}, {-2, 40}, {2, 40}};

std::optional<int> stepAt(Point point) {
    for (const auto [step, reach] : kZones) {
        const Point offset = point - Point{480 + step * rules::kGateSpacing, kStripY};
        if (std::abs(offset.x) < reach && std::abs(offset.y) < reach) return step;
    }
    return std::nullopt;
}

void addHonours(Node& tile, rules::Stage stage) {
    const int stars = rules::starsOf(player(), stage);
    // The stars stand side by side at 37, 81 and 125.
    for (int star = 0; star < stars; ++star) tile.add(make<Sprite>("star_s.png"), {.at = {37 + 44 * star, 32}});
    if (stars == rules::kMaxStars) tile.add(make<Sprite>("perfect.png"), {.at = {125, 145}, .scale = 0.5f});
    if (rules::isMissionDone(player(), stage)) {
        tile.add(make<Sprite>("mission_clear.png"), {.at = {37, 145}, .scale = 0.5f});
    }
}

// Tiles below firstOpen are cleared and dimmed, the one at firstOpen is bright, and those above it
// carry a lock. An endless gate returns early with its number alone, since the lock and the
// honours are for stages.
Ref<Sprite> gateTile(rules::Stage stage, int firstOpen) {
    auto tile = make<Sprite>(formatted("select_%d.png", stage.chapter + 1));
    const Point middle = tile->size().center();
    if (stage.isGate()) {
        tile->add(berlinBlackLabel(formatted("Gate\n%d", player().reachedGate + 1)), {.at = middle, .scale = 0.8f});
        return tile;
    }
    if (stage.index > firstOpen) {
        tile->add(make<Sprite>("lock.png"), {.at = middle});
    } else {
        const bool isCleared = stage.index < firstOpen;
        tile->setColor(isCleared ? Color{120, 120, 120} : kWhite);
        // Dimmed as much as its tile, the number could not be read.
        tile->add(berlinBlackLabel(formatted("%d-%d", stage.chapter + 1, stage.index + 1)),
                  {.at = middle, .color = isCleared ? Color{210, 210, 210} : kWhite});
    }
    addHonours(*tile, stage);
    return tile;
}

}  // namespace

void WorldScene::addGateStrip() {
    const int gateCount = rules::gateCount(shownChapter);
    const int firstOpen = rules::firstOpenGate(player(), shownChapter);
    // Straight after a battle the strip stays on the stage that the result screen chose.
    if (titleMode || chapterViewOpened) selectedGate = firstOpen;
    // From here on the selection is the tag of an existing tile, which centreGate relies on when
    // it looks the tile up.
    selectedGate = std::clamp(selectedGate, 0, gateCount - 1);

    chapterLayer->add(make<Sprite>("main_mist.png"), {.anchor = {0, 0}, .opacity = 0})->run(fadeIn(0.5f));
    gateStrip = chapterLayer->add(make<Node>(), {.at = {rules::stripXOf(selectedGate), 0}, .opacity = 0});
    gateStrip->run(fadeIn(0.5f));
    for (int gate = 0; gate < gateCount; ++gate) {
        gateStrip->add(gateTile({shownChapter, gate}, firstOpen),
                       {.at = {rules::kGateSpacing * (gate + 1), kStripY}, .tag = gate});
    }
    // Called once by hand so that the tiles are already laid out before the scheduled calls begin.
    sceneSchedule();
    gateStrip->schedule("distance look", [this](float) { sceneSchedule(); });

    gatePointer = chapterLayer->add(hoppingPointer(10), {.at = {480, 218}, .z = 2});
    gatePointer->run(fadeIn(0.5f));
    leftArrow = chapterLayer->add(make<Sprite>("item_sam.png"), {.at = {60, kStripY}, .opacity = 0});
    rightArrow = chapterLayer->add(make<Sprite>("item_sam.png"), {.at = {900, kStripY}, .opacity = 0});
    rightArrow->setFlippedX(true);
    applyArrowRule();
}

/// Tiles shrink and fade towards both edges of the screen.
void WorldScene::sceneSchedule() {
    const bool isHeld = stripTouch && stripTouch->gatePressed;
    for (const Ref<Node>& tile : gateStrip->children()) {
        // The pressed tile keeps the larger scale given by touchBegan, which the next call would
        // otherwise overwrite.
        if (isHeld && tile->tag() == selectedGate) continue;
        // 1 in the middle of the screen, 0 at its edges and beyond. A tile 240 from the middle
        // gets 0.5, so half the strip's opacity and a scale of 0.55.
        const float nearness = std::max(1 - std::abs(gateStrip->x() + tile->x() - 480) / 480, 0.0f);
        // Multiplying by the strip's own opacity is what carries its fade-in over to the tiles.
        setBranchOpacity(*tile, static_cast<int>(nearness * static_cast<float>(gateStrip->opacity())));
        tile->setScale(std::min(1.1f * std::max(nearness, 0.5f), 1.0f));
    }
}

/// An arrow is bright while there are gates out of sight on its side.
void WorldScene::applyArrowRule() {
    // Two tiles are in sight on each side of the middle, so the left arrow is dim up to gate 2 and
    // bright from gate 3.
    constexpr int kInSight = 2;
    const auto light = [](Node& arrow, int gatesBeyond) {
        arrow.stopAllActions();
        arrow.run(fadeTo(0.5f, gatesBeyond > kInSight ? kOpaque : kDimArrow));
    };
    light(*leftArrow, selectedGate);
    light(*rightArrow, rules::gateCount(shownChapter) - 1 - selectedGate);
}

// One finger at a time: while a touch is being followed, others are turned away.
bool WorldScene::wantsTouch(const Touch& /*touch*/) {
    return gateStrip && !stripTouch && !player().inputLocked;
}

// Only notes what the touch might become; touchEnded acts on it. A side tile is remembered as
// stepTarget, the middle one as pressed if it can be played, and a touch elsewhere or past the
// ends of the strip as neither.
void WorldScene::touchBegan(const Touch& touch) {
    // Without this the strip would go on sliding away from the start position noted next.
    gateStrip->stopAction(kSlideTag);
    stripTouch = {.finger = touch.id, .stripStartX = gateStrip->x()};
    const std::optional<int> step = stepAt(touch.location);
    if (!step) return;

    const int gate = selectedGate + *step;
    if (gate != selectedGate) {
        if (gate >= 0 && gate < rules::gateCount(shownChapter)) stripTouch->stepTarget = gate;
    } else if (rules::isPlayable({shownChapter, gate}, player().frontier())) {
        gateStrip->child(gate)->setScale(1.1f);
        stripTouch->gatePressed = true;
    }
}

void WorldScene::touchMoved(const Touch& touch) {
    if (!stripTouch || stripTouch->finger != touch.id || player().inputLocked) return;
    const float dragged = kDragFactor * (touch.location.x - touch.start.x);
    // Once past the limit the touch stays a drag, even if the finger comes back. The pointer stays
    // hidden until centreGate shows it again.
    if (std::abs(dragged) > kTapReach) {
        stripTouch->gatePressed = false;
        stripTouch->stepTarget.reset();
        gatePointer->setOpacity(0);
    }
    // Measured from where the touch began and not from the last move, so rounding and clamping do
    // not add up.
    gateStrip->setX(rules::clampStripX(stripTouch->stripStartX + dragged, shownChapter));
}

void WorldScene::touchEnded(const Touch& touch) {
    // If input was locked during the touch, it counts as cancelled and starts nothing. The touch
    // of another finger is ignored there too.
    if (!stripTouch || stripTouch->finger != touch.id || player().inputLocked) return touchCancelled(touch);
    // The touch is cleared before anything is done with it, so the tile is no longer treated as
    // held and a new touch can begin.
    const StripTouch ended = *std::exchange(stripTouch, std::nullopt);
    if (ended.stepTarget) {
        centreGate(*ended.stepTarget);
    } else if (ended.gatePressed && !gameStarting) {
        startGate();
    } else {
        snapStrip();
    }
}

void WorldScene::touchCancelled(const Touch& touch) {
    if (!stripTouch || stripTouch->finger != touch.id) return;
    stripTouch.reset();
    snapStrip();
}

void WorldScene::centreGate(int gate) {
    selectedGate = gate;
    gatePointer->run(fadeTo(0.2f, kOpaque));
    gateStrip->run(ease(Ease::BackOut, moveTo(0.2f, {rules::stripXOf(gate), 0})), kSlideTag);

    Node& tile = *gateStrip->child(gate);
    tile.stopAllActions();
    // The tile starts tilted and springs upright after a short wait. Its earlier actions are
    // stopped so that two wobbles do not mix.
    tile.setRotation(-5);
    tile.run(sequence(wait(0.1f), ease(Ease::ElasticOut, rotateTo(0.5f, 0))));
}

void WorldScene::snapStrip() {
    const bool isAtRest = gateStrip->x() == static_cast<float>(rules::stripXOf(selectedGate));
    // The position alone is not enough: a drag that came back to where it began has still hidden
    // the pointer, which centreGate must bring back.
    if (isAtRest && gatePointer->opacity() > 0) return;
    // A strip dragged past its ends could be nearest to a gate that does not exist, hence the
    // clamp.
    centreGate(std::clamp(rules::nearestGate(gateStrip->x()), 0, rules::gateCount(shownChapter) - 1));
    applyArrowRule();
}

void WorldScene::startGate() {
    // touchEnded checks this flag, so a second tap during the fade does not start the gate again.
    gameStarting = true;
    playClick();
    player().gameMode = GameMode::Campaign;  // The way here may have led from a bonus stage.
    player().currentChapter = shownChapter;
    player().currentStage = selectedGate;
    // Until the tutorial is done, each start leads there instead of to the shop.
    fadeToLoading(settings().getBool(setting::kTutorialDone) ? LoadingTarget::Shop : LoadingTarget::Tutorial);
}

}  // namespace game
