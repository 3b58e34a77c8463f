// The currency bar: gold, gems and the cube clock, what is said when one of them is short, and the exchanges.
#include "app/screen.h"
#include "rules/text.h"
#include "shop/exchange_window.h"
#include "shop/shop_scene.h"
#include "shop/shop_widgets.h"

namespace game {
namespace {

using rules::kFullCubes;

/// The second caption of a question.
constexpr int kConfirmButton = 1;

void showFitted(Label& label, std::string_view text, Size box) {
    label.setText(text);
    fitInto(label, box);
}

}  // namespace

void ShopScene::addCurrencyBar() {
    const auto addPlusButton = [this](std::string_view picture, Point at, void (ShopScene::*openExchange)()) {
        const auto press = [this, openExchange] {
            if (!player().inputLocked) (this->*openExchange)();
        };
        shopMenu->add(stillButton(picture, press), {.at = at, .scale = 1.2f, .z = -1});
    };
    addPlusButton("top_cube_plus.png", {850, 520}, &ShopScene::purchaseCube);
    addPlusButton("top_gold_plus.png", {544, 520}, &ShopScene::purchaseGold);

    const auto addAmount = [this](Point at, Color color) {
        return add(berlinLabel(""), {.at = at, .anchor = {1, 0.5f}, .scale = 0.95f, .color = color});
    };
    cubeLabel = addAmount({834, 523}, kBlack);
    cubeTimeLabel = addAmount({905, 522}, kWhite);
    goldLabel = addAmount({593, 523}, kBlack);
    gemLabel = addAmount({717, 523}, kBlack);
    consumeGold(0);
    refreshGems();
}

void ShopScene::consumeGold(int amount) {
    player().addGold(-amount);
    showFitted(*goldLabel, std::to_string(player().gold), {100, 38});
}

void ShopScene::refreshGems() {
    showFitted(*gemLabel, std::to_string(player().gems), {45, 38});
}

bool ShopScene::payGold(int price) {
    const bool canPay = player().gold >= price;
    canPay ? consumeGold(price) : needGold();
    return canPay;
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
    const int surplus = player().cubes - kFullCubes;
    cubeLabel->setText(std::to_string(std::min(player().cubes, kFullCubes)));
    const std::string extra = surplus > 0 ? formatted("+%d", surplus) : "";
    showFitted(*cubeTimeLabel, surplus < 0 ? rules::countdownText(cubeSeconds) : extra, {65, 35});
    if (surplus >= 0) stopAction(kCountdownAction);
}

void ShopScene::startCubeClock() {
    const rules::CubeClock clock = player().cubeClock();
    if (clock.cubes < kFullCubes && clock.periodStart == 0) player().setCubeClock({clock.cubes, unixTime()});
    player().catchUpCubes(rules::WhenExactlyFull::RestartPeriod);
    refreshCubeTime();
}

void ShopScene::refreshCubeTime() {
    stopAction(kCountdownAction);
    player().catchUpCubes(rules::WhenExactlyFull::KeepPeriod);
    cubeSeconds = rules::secondsToNextCube(player().cubeClock(), unixTime());
    player().cubes < kFullCubes ? countCubeTime() : refreshCube();
}

void ShopScene::countCubeTime() {
    if (--cubeSeconds <= 0) {
        player().setCubeClock({player().cubes + 1, unixTime()});
        cubeSeconds = rules::kCubePeriodSeconds;
    }
    refreshCube();
    if (player().cubes < kFullCubes)
        after(
            1, [this] { countCubeTime(); }, kCountdownAction);
}

// Message boxes

void ShopScene::needGem() {
    ask(AskGems, "warning_gem");
}

void ShopScene::needGold() {
    ask(AskGoldExchange, "warning_gold");
}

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

void ShopScene::purchaseGold() {
    const auto buy = [this](rules::GemPackage package) { buyGold(package); };
    add(make<ExchangeWindow>(rules::kGoldPackages, "coin_gold.png", texts["purchase"], buy), {.z = kOverlayZ});
}

void ShopScene::purchaseCube() {
    const auto buy = [this](rules::GemPackage package) { buyCubes(package); };
    add(make<ExchangeWindow>(rules::kCubePackages, "coin_cube.png", texts["purchase"], buy), {.z = kOverlayZ});
}

void ShopScene::buyGold(rules::GemPackage package) {
    if (!payGems(package.gems)) return;
    playPurchase();
    consumeGold(-package.amount);
    player().saveGameData();
    Player::checkAnalystic(0, 6, package.amount);
}

void ShopScene::buyCubes(rules::GemPackage package) {
    if (!payGems(package.gems)) return;
    playPurchase();
    player().addCubes(package.amount);
    refreshCube();
    player().saveGameData();
    Player::checkAnalystic(0, 7, package.amount);
}

}  // namespace game
