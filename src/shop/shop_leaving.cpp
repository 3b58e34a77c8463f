// The two ways out of the shop: into the game that was chosen, and back to the world map.
#include "app/screen.h"
#include "shop/shop_scene.h"

namespace game {
namespace {

constexpr int kAnalyticsCampaignStart = 9;
constexpr int kAnalyticsSurvivalStart = 10;
constexpr int kAnalyticsPuzzleStart = 11;

// Passes the back key on to a callback. It is a layer of its own, which ShopScene publishes as
// backKeyListener.
class BackKeyListener : public Layer {
public:
    explicit BackKeyListener(std::function<void()> onBackKey) : onBackKey(std::move(onBackKey)) {
        setBackKeyEnabled(true);
    }
    void backKeyPressed() override { onBackKey(); }

private:
    std::function<void()> onBackKey;
};

// Read once for the label on the start button and again when it is pressed.
int startCost() {
    return rules::cubesChargedAtStart(player().gameMode, player().currentChapter);
}

}  // namespace

void ShopScene::addExits() {
    backKeyListener = add(make<BackKeyListener>([this] { backClicked(); }));
    // The negative scale mirrors the picture, so that the arrow for going on serves for going
    // back.
    shopMenu->add(imageButton("next.png", [this] { menuBackCallback(); }), {.at = {40, 600}})->setScaleX(-1);

    auto* start = shopMenu->add(imageButton("start.png", [this] { menuNextCallback(); }), {.at = {845, 602}});
    forEachLook(*start, [](Node& look) {
        look.run(forever(sequence(tintTo(1.5f, Player::getTextColor(0)), tintTo(1.5f, kWhite))));
        look.add(berlinBlackLabel(std::to_string(startCost())), {.at = {55, 20}, .scale = 0.55f});
    });
}

// Does not look at busy, which the callers test themselves, nor at an open pop-up, which
// acceptsInput covers.
bool ShopScene::mayLeave() const {
    return !player().inputLocked && player().notificationCount == 0;
}

// Callers test busy first, so that this runs once.
void ShopScene::beginLeaving() {
    busy = true;
    player().openShop = nullptr;
    setMenusEnabled(false);
    // Nothing may be bought, and no box opened, in the moment before the fade.
    add(make<TouchBlocker>(TouchBlocker::kClear, kOverlayPriority), {.z = kOverlayZ});
}

void ShopScene::menuNextCallback() {
    if (!mayLeave()) return;
    playClick();
    const int cost = startCost();
    // Tested before busy, so a player who is short of cubes gets the exchange question even in the
    // first second.
    if (player().cubes < cost) {
        ask(AskCubeExchange, "warning_cube");
        return;
    }
    if (busy) return;

    beginLeaving();
    // Must come before the cubes are spent. A full stock has no cube growing, so its clock starts
    // at a whole period; below that, the time already waited is kept.
    if (player().cubes >= rules::kFullCubes) cubeSeconds = rules::kCubePeriodSeconds;
    player().spendCubes(cost);
    refreshCube();
    stopAction(kCountdownAction);
    player().deriveBattleStats();
    // The label's own action changes the scene: realNextScene runs once the 0.7 second fade ends,
    // before the one second jump is over.
    add(berlinBlackLabel(formatted("-%d", cost)), {.at = {860, 540}, .scale = 0.8f, .z = 5})
        ->run(together(jumpBy(1, {}, 50), sequence(fadeOut(0.7f), call(realNextScene))));
}

void ShopScene::realNextScene() {
    const auto go = [](LoadingTarget target, int event) {
        Player::checkAnalystic(0, event, 0);
        fadeToLoading(target);
    };
    switch (player().gameMode) {
        case GameMode::Campaign: go(LoadingTarget::Battle, kAnalyticsCampaignStart); break;
        case GameMode::Puzzle: go(LoadingTarget::Puzzle, kAnalyticsPuzzleStart); break;
        // Every other mode is taken as survival. A map is drawn at random and stored in gameMode
        // before loading starts.
        default:
            player().gameMode = rules::survivalMode(randomBelow(rules::kSurvivalMapCount));
            go(LoadingTarget::Survival, kAnalyticsSurvivalStart);
    }
}

void ShopScene::backClicked() {
    // The key is not a touch, so a pop-up lying over the buttons would not hold it back. This test
    // does.
    if (acceptsInput()) menuBackCallback();
}

void ShopScene::menuBackCallback() {
    if (!mayLeave() || busy) return;
    playClick();
    beginLeaving();
    after(0.2f, realBackScene);
}

void ShopScene::realBackScene() {
    fadeBackToWorld();
}

}  // namespace game
