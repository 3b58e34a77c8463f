// The currency bar: gold, gems and the cube clock, what is said when one of them is short, and the exchanges.
#include "app/screen.h"
#include "rules/text.h"
#include "shop/exchange_window.h"
#include "shop/shop_scene.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

using rules::kFullCubes;

// Both plus buttons share one handler, which tells them apart by these tags.
enum PlusButtonTag { kCubePlusTag = 10, kGoldPlusTag };

constexpr int kAnalyticsGoldExchange = 6;
constexpr int kAnalyticsCubeExchange = 7;

// The text is set before the fitting because the label's size depends on it.
void showFitted(Label& label, std::string_view text, Size box) {
    label.setText(text);
    fitInto(label, box);
}

}  // namespace

void ShopScene::addCurrencyBar() {
    const auto addPlusButton = [this](std::string_view picture, Point at, PlusButtonTag tag) {
        shopMenu->add(stillButton(picture, [this](Button& plus) { menuTopBarCallback(plus); }),
                      {.at = at, .scale = 1.2f, .z = -1, .tag = tag});
    };
    addPlusButton("top_cube_plus.png", {850, 520}, kCubePlusTag);
    addPlusButton("top_gold_plus.png", {544, 520}, kGoldPlusTag);

    const auto addAmount = [this](Point at, Color color) {
        return add(berlinLabel(""), {.at = at, .anchor = {1, 0.5f}, .scale = 0.95f, .color = color});
    };
    cubeLabel = addAmount({834, 523}, kBlack);
    cubeTimeLabel = addAmount({905, 522}, kWhite);
    goldLabel = addAmount({593, 523}, kBlack);
    gemLabel = addAmount({717, 523}, kBlack);
    // Taking 0 leaves the gold unchanged and only draws it. The two cube labels stay empty until
    // refreshCube fills them.
    consumeGold(0);
    refreshGems();
}

// A negative amount adds gold, as the exchange does. Nothing is checked here: payGold compares the
// price first.
void ShopScene::consumeGold(int amount) {
    player().addGold(-amount);
    showFitted(*goldLabel, std::to_string(player().gold), {100, 38});
}

void ShopScene::refreshGems() {
    showFitted(*gemLabel, std::to_string(player().gems), {45, 38});
}

// A price equal to the gold held is accepted. When gold is short the exchange is offered and
// nothing is taken, so callers just stop on false. Saving is left to them.
bool ShopScene::payGold(int price) {
    if (player().gold < price) {
        needGold();
        return false;
    }
    consumeGold(price);
    return true;
}

bool ShopScene::payGems(int price) {
    if (player().gems < price) {
        needGem();
        return false;
    }
    player().addGems(-price);
    refreshGems();
    return true;
}

// The cube clock

void ShopScene::refreshCube() {
    // Three cubes above full show the full count and "+3"; exactly full shows no second text; any
    // fewer show the countdown.
    const int surplus = player().cubes - kFullCubes;
    cubeLabel->setText(std::to_string(std::min(player().cubes, kFullCubes)));
    const std::string extra = surplus > 0 ? formatted("+%d", surplus) : "";
    showFitted(*cubeTimeLabel, surplus < 0 ? rules::countdownText(cubeSeconds) : extra, {65, 35});
    // Bought cubes can fill the count while a tick is still waiting, and that tick would go on
    // counting.
    if (surplus >= 0) stopAction(kCountdownAction);
}

void ShopScene::startCubeClock() {
    const rules::CubeClock clock = player().cubeClock();
    // With cubes missing and no start recorded, the period begins now, before anything is reckoned
    // from it.
    if (clock.cubes < kFullCubes && clock.periodStart == 0) player().setCubeClock({clock.cubes, unixTime()});
    player().catchUpCubes(rules::WhenExactlyFull::RestartPeriod);
    refreshCubeTime();
}

void ShopScene::refreshCubeTime() {
    // The waiting tick is dropped first, or countCubeTime would start a second chain and the clock
    // would run at double speed.
    stopAction(kCountdownAction);
    player().catchUpCubes(rules::WhenExactlyFull::KeepPeriod);
    cubeSeconds = rules::secondsToNextCube(player().cubeClock(), unixTime());
    refreshCube();
    // The first count takes a second off at once: with 90 seconds to go, 90 is drawn and then
    // replaced by 89.
    if (player().cubes < kFullCubes) countCubeTime();
}

void ShopScene::countCubeTime() {
    // From 1 the count drops to 0: a cube is added, its period starts now and the count returns to
    // the full period. If that cube was the last one missing, no further tick is ordered.
    if (--cubeSeconds <= 0) {
        player().setCubeClock({player().cubes + 1, unixTime()});
        cubeSeconds = rules::kCubePeriodSeconds;
    }
    refreshCube();
    const auto tick = [this] { countCubeTime(); };
    if (player().cubes < kFullCubes) after(1, tick, kCountdownAction);
}

// Message boxes

void ShopScene::needGem() {
    ask(AskGems, "warning_gem");
}

void ShopScene::needGold() {
    ask(AskGoldExchange, "warning_gold");
}

// The question travels as the box's tag, by which clickedButtonAtIndex knows what was confirmed.
void ShopScene::ask(Question question, std::string_view textKey) {
    showToast(*this, texts[textKey], texts["cancel"], texts["confirm"], this, question);
}

void ShopScene::warningMessage(std::string_view text) {
    showToast(*this, text, texts["confirm"]);
}

void ShopScene::clickedButtonAtIndex(ToastBox& box, int index) {
    if (index != kConfirmButton) return;
    if (box.tag() == AskGoldExchange) purchaseGold();
    if (box.tag() == AskCubeExchange) purchaseCube();
}

// The exchanges

void ShopScene::menuTopBarCallback(const Button& plus) {
    // An open help page holds this lock, so the bar can't open an exchange beneath it.
    if (player().inputLocked) return;
    if (plus.tag() == kCubePlusTag) purchaseCube();
    if (plus.tag() == kGoldPlusTag) purchaseGold();
}

void ShopScene::purchaseGold() {
    const auto buy = [this](rules::GemPackage package) { menuPurchaseGoldConfirmCallback(package); };
    add(make<ExchangeWindow>(rules::kGoldPackages, "coin_gold.png", texts["purchase"], buy), {.z = kOverlayZ});
}

void ShopScene::purchaseCube() {
    const auto buy = [this](rules::GemPackage package) { menuPurchaseCubeConfirmCallback(package); };
    add(make<ExchangeWindow>(rules::kCubePackages, "coin_cube.png", texts["purchase"], buy), {.z = kOverlayZ});
}

void ShopScene::menuPurchaseGoldConfirmCallback(rules::GemPackage package) {
    // Gems are taken before anything is given, and a shortage ends the exchange with needGem's
    // question. The save follows both changes, so it holds the payment together with the gold.
    if (!payGems(package.gems)) return;
    playPurchase();
    consumeGold(-package.amount);
    player().saveGameData();
    Player::checkAnalystic(0, kAnalyticsGoldExchange, package.amount);
}

void ShopScene::menuPurchaseCubeConfirmCallback(rules::GemPackage package) {
    if (!payGems(package.gems)) return;
    playPurchase();
    player().addCubes(package.amount);
    // Has to follow addCubes, since it draws from the profile and stops the countdown once the
    // cubes are full.
    refreshCube();
    player().saveGameData();
    Player::checkAnalystic(0, kAnalyticsCubeExchange, package.amount);
}

}  // namespace game
