// From the thirtieth enemy on: the two continues, the score's upload, the rewards and the ways out.
#include <algorithm>

#include "app/net/score_upload.h"
#include "app/recording.h"
#include "app/screen.h"
#include "app/ui/continue_offer.h"
#include "app/ui/result_widgets.h"
#include "battle/enemy.h"
#include "battle/soul.h"
#include "modes/survival_field_layer.h"
#include "modes/survival_menu_layer.h"
#include "modes/survival_result_layer.h"
#include "rules/score_codes.h"
#include "rules/text.h"
#include "social/rank_layer.h"

namespace game {
namespace {

constexpr int kSlainByItem = 15;
/// Only a run that has lasted this many seconds is worth gems.
constexpr float kEarliestGemOffer = 480;

// This one orders children of the menu layer. The next two order children of this layer's parent,
// so their values can't be compared with it.
constexpr int kOfferZ = 4;
constexpr int kRankingZ = 1;
/// Above the result and the ranking, since the update band stays.
constexpr int kUploadZ = 5;
constexpr int kSurvivalStartEvent = 10;

}  // namespace

// Below the limit this only refreshes the enemy counter. At the limit play is interrupted first,
// and then one of three things follows: the item's offer, the gems' offer or the end. The item
// goes first, and the gems come up only if it has been used or there is none.
void SurvivalFieldLayer::testForLoss() {
    menuLayer->updateEnemy(enemyCount);
    if (enemyCount < rules::kEnemyLimit) return;

    interruptPlay();
    if (!itemContinueUsed && player().survivalItems[rules::ItemSecondWind] > 0)
        showItemOffer();
    else if (!gemContinueUsed && stageTime >= kEarliestGemOffer && player().gems >= ContinueOffer::kGemPrice)
        showGemTime();
    else
        endGame();
}

void SurvivalFieldLayer::interruptPlay() {
    // Offers and the ending run at normal speed. playOnWithout restores the speed the player had
    // chosen.
    director().setTimeScale(1);
    abandonTouch();
    clearSelection();
    closeMixPanel();
    controls().setInterrupted(true);
}

// Continues

void SurvivalFieldLayer::showItemOffer() {
    // Turning the item down ends the run at once. The gems are not offered after it, even if the
    // player has enough.
    openOffer(ContinueOffer::forItem(
        "item1_5.png", texts, [this] { menuUseCubeCallback(); }, [this] { endGame(); }));
}

void SurvivalFieldLayer::showGemTime() {
    openOffer(ContinueOffer::forGems(
        texts, [this] { menuUseGemCallback(); }, [this] { endGame(); }));
}

void SurvivalFieldLayer::openOffer(const Ref<Node>& offer) {
    // Both ways on from an offer clear this flag again, playOnWithout and endGame.
    isContinueOffer = true;
    menuLayer->add(offer, {.z = kOfferZ});
}

void SurvivalFieldLayer::menuUseCubeCallback() {
    itemContinueUsed = true;
    --player().survivalItems[rules::ItemSecondWind];
    playOnWithout(kSlainByItem);
}

void SurvivalFieldLayer::menuUseGemCallback() {
    // Paying gems also uses up the item's continue, so no offer follows it. The other way round, a
    // run continued with the item can still get the gems' offer later, which makes two continues
    // at most.
    itemContinueUsed = gemContinueUsed = true;
    player().addGems(-ContinueOffer::kGemPrice);
    playOnWithout(enemyCount);
}

void SurvivalFieldLayer::playOnWithout(int enemiesToSlay) {
    // The item or the gems are already taken off, so the payment is stored before play goes on.
    player().saveGameData();
    // They are chosen first, because a boss takes its neighbours with it.
    std::vector<Ref<Enemy>> doomed;
    // Takes living enemies in the order of the list until the number is reached, or all of them if
    // there are fewer. The list holds strong references, so an enemy that falls along with a boss
    // still exists when its own turn comes.
    for (Enemy* enemy : enemies)
        if (enemy->isAlive && std::ssize(doomed) < enemiesToSlay) doomed.emplace_back(enemy);
    for (Enemy* enemy : doomed) enemy->slay();

    isContinueOffer = false;
    controls().setInterrupted(false);
    // The index counts from 0 and the scale from 1, so index 1 plays at double speed.
    director().setTimeScale(static_cast<float>(menuLayer->speedIndex + 1));
}

// The end

void SurvivalFieldLayer::endGame() {
    isContinueOffer = false;
    isGameOver = true;
    setPause(true);
    player().runningMenuLayer = nullptr;
    frames().addSheet("main_1.plist");
    // Worked out once, before the upload that carries it. recordScore later stores the same code
    // with the best score.
    teamCode = rules::teamCode(player(), team());
    sendMyScore();
}

std::vector<rules::SoulKind> SurvivalFieldLayer::team() const {
    std::vector<rules::SoulKind> kinds;
    for (const Soul* soul : souls)
        if (!soul->isSummoned) kinds.push_back(soul->kind);
    // Sorted from the highest kind down, so the same souls give the same list wherever they stand
    // on the field.
    std::ranges::sort(kinds, std::greater());
    return kinds;
}

// The result is not built here. It waits for the upload to call doneSetSendScore.
void SurvivalFieldLayer::sendMyScore() {
    const ScoreUpload::Entry entry{.script = "zintar_q7mk2zewtu90r_survival.php", .info = teamCode, .score = score};
    parent()->add(make<ScoreUpload>(entry, texts, [this] { doneSetSendScore(); }), {.z = kUploadZ});
}

void SurvivalFieldLayer::doneSetSendScore() {
    const SurvivalResultLayer::Run run{.team = team(),
                                       .score = score,
                                       .bestScore = settings().getInt(setting::kBestSurvival),
                                       .gold = rules::survivalGold(score, goldPicked),
                                       .xp = rules::survivalExperience(score)};
    resultLayer = parent()->add(make<SurvivalResultLayer>(texts, run));

    player().countPlayTime(*parent(), static_cast<int>(runSeconds));
    const bool isNewRecord = recordScore();
    player().addGems(gemsPicked);
    resultLayer->payOut([this, isNewRecord] { endXPAnimation(isNewRecord); });
    // Saved after the play time, the achievements and the gems have been added, so that one save
    // covers them all.
    player().saveGameData();
    sendRecord(RecordCommand::Stop, formatted("Survival Mode : %s", rules::survivalTimeText(score)));
}

bool SurvivalFieldLayer::recordScore() {
    // A score that only equals the best is no new record.
    if (score <= settings().getInt(setting::kBestSurvival)) return false;
    settings().setInt(setting::kBestSurvival, score);
    settings().setString(setting::kBestSurvivalTeam, teamCode);
    settings().flush();
    player().advanceAchievements(*parent(), rules::AchieveSurvivalFirst, rules::AchieveSurvivalLast, score);
    return true;
}

// Runs when the payout is over, so the player can't leave or retry before that. A bonus stage gets
// a single button in the middle, and the other modes get retry beside it.
void SurvivalFieldLayer::endXPAnimation(bool isNewRecord) {
    Menu& buttons = *resultLayer->buttons;
    const auto next = wordButton(texts["next"], [this] { menuMainCallback(); });
    if (rules::isBonusStage(player().gameMode)) {
        buttons.add(next, {.at = {285, 80}});
    } else {
        const auto retry = [this](Button& button) { menuRetryCallback(button); };
        buttons.add(next, {.at = {395, 80}});
        buttons.add(retryButton(texts["retry"], rules::cubePrice(player().gameMode, 0), retry), {.at = {175, 80}});
    }
    if (isRecordingOn()) buttons.add(videoButton(), {.at = {40, 600}});
    if (isNewRecord) addStamp(*resultLayer, "new_record.png", {368, 502});
    parent()->add(make<RankLayer>(nullptr, this, nullptr, RankModeBoard), {.z = kRankingZ});
}

// The ways out

void SurvivalFieldLayer::menuMainCallback() {
    if (player().inputLocked) return;
    closeResult();
    menuLayer->menuSlotExitCallback();
}

void SurvivalFieldLayer::menuRetryCallback(const Button& button) {
    Player& profile = player();
    if (profile.inputLocked) return;
    // Worked out as for the price on the button, and before `gameMode` changes below, so the
    // player pays what was shown.
    const int price = rules::cubePrice(profile.gameMode, 0);
    // If the payment doesn't go through, nothing has been changed yet and the result stays open.
    if (!payForRetry(*resultLayer, button.position(), price, rules::WhenExactlyFull::KeepPeriod)) return;

    Player::checkAnalystic(0, kSurvivalStartEvent, 0);
    closeResult();
    menuLayer->isExiting = true;
    // The way doesn't lead through the shop, which would take back this run's lucky element.
    profile.setElementUpgrade(menuLayer->bonusElement, profile.elementLevels[menuLayer->bonusElement]);
    profile.sceneChangePending = true;
    // A retry draws its map anew, so it may be another one than before.
    profile.gameMode = rules::survivalMode(randomBelow(rules::kSurvivalMapCount));
    fadeToLoading(LoadingTarget::Survival);
}

void SurvivalFieldLayer::closeResult() {
    resultLayer->close();
    httpClient().removeQueue();  // The ranking's pictures.
}

}  // namespace game
