/*
 * Settles a won campaign battle and plays its result screen as a chain of timed steps. The sums
 * are settled in the constructor before anything is drawn, and the later steps read them from
 * `pay`, `life` and `battleGold`. The remaining life is counted into stars, the bonuses drop into
 * the total, and the screen waits for a button. Both buttons lead through the same close: presents
 * after a first clear, experience for the hero, the gate report, and at last the save and the
 * change of scene.
 */
#include "battle/clear_layer.h"

#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "app/recording.h"
#include "app/screen.h"
#include "app/ui/experience_show.h"
#include "app/ui/result_widgets.h"
#include "battle/campaign_exit.h"
#include "battle/field_layer.h"
#include "battle/life_gauge.h"
#include "battle/line_up.h"
#include "battle/menu_layer.h"
#include "battle/present_panel.h"
#include "battle/soul.h"
#include "rules/experience.h"

namespace game {
namespace {

constexpr float kTotalRowY = 112;
constexpr float kRowHeight = 40;

void showAmount(BitmapLabel& label, int gold) {
    label.setText(std::to_string(gold));
    fitInto(label, {112, 35});
}

Ref<BitmapLabel> stageLabel() {
    const rules::Stage stage = player().playedStage();
    // Chapter, stage and gate count from 0 but are shown from 1: chapter 0, stage 4 reads 1 - 5.
    auto label = berlinBlackLabel(stage.isGate() ? formatted("Gate %d", player().reachedGate + 1)
                                                 : formatted("%d - %d", stage.chapter + 1, stage.index + 1));
    shrinkToWidth(*label, 170, 0.8f);
    return label;
}

}  // namespace

ClearLayer::ClearLayer(FieldLayer* field, const std::vector<Ref<Soul>>& souls) {
    settle(*field);
    addBoard(souls);
    addButtons();
    after(0.5f, [this] { reduceHP(); });
}

void ClearLayer::settle(FieldLayer& field) {
    Player& profile = player();
    MenuLayer& controls = *field.menuLayer;
    // claimBattleForProfile carries over the gold that it finds in the profile, so the battle's
    // gold has to be there first.
    profile.gold = controls.gold;
    claimBattleForProfile();
    if (rules::isAbstinence(controls.missionKind)) {
        // Has to come before isMissionDone is read below, which feeds both the settlement and the
        // stamp.
        profile.missionSuccess(*field.parent(), field.texts["mission_clear"], controls.completeMission());
    }

    life = controls.life;
    isMissionDone = controls.isMissionDone;
    // Noted before settleClear, so that the total on the board starts without the bonuses that
    // drop into it later.
    battleGold = profile.gold;
    retryCost = rules::cubePrice(GameMode::Campaign, profile.currentChapter);
    pay = rules::settleClear(profile, {.life = life, .gold = battleGold, .isMissionDone = isMissionDone});
    reportOutcome(pay.firstClear ? StageOutcome::FirstClear : StageOutcome::RepeatedClear);

    if (field.playTimeMilestone) profile.achieveSuccess(*field.parent(), rules::AchievePlayTime);
    for (const int id : pay.achievementsReached) profile.achieveSuccess(*field.parent(), id);
}

void ClearLayer::addBoard(const std::vector<Ref<Soul>>& souls) {
    add(make<TouchBlocker>());
    lifeGauge = add(make<LifeGauge>(life));
    board = add(make<Node>());
    board->add(make<Sprite>("result_back.png"), {.at = kScreenCenter});
    board->add(make<Sprite>("clear.png"), {.at = {390, 518}});
    board->add(stageLabel(), {.at = {218, 521}});

    std::vector<rules::SoulKind> kinds;
    for (const Ref<Soul>& soul : souls) {
        if (!soul->isHero()) kinds.push_back(soul->kind);
    }
    lineUp = board->add(make<LineUp>(std::move(kinds), rules::kFirstHero + player().heroKind()));
    score = board->add(make<Node>());
}

void ClearLayer::addButtons() {
    resultMenu = add(make<Menu>(), {.visible = false});
    resultMenu->add(wordButton(texts["next_stage"], [this] { menuNextCallback(); }), {.at = {739, 133}, .scale = 0.9f});
    const bool hasNoRetry = pay.firstClear || player().standInHero;
    const auto retry = [this](Button& button) { menuRetryCallback(button); };
    resultMenu->add(retryButton(texts["retry"], retryCost, retry, hasNoRetry), {.at = {218, 133}, .scale = 0.9f});
    if (isRecordingOn()) resultMenu->add(videoButton(), {.at = {40, 600}});
}

void ClearLayer::reduceHP() {
    const int starsBefore = rules::starsFor(lifeCounted);
    // Each call moves one point of life from the gauge to the count. The first goes before any
    // comparison, so life must be at least 1; a life of 20 takes 20 calls and 1.9 seconds.
    lifeGauge->setLife(life - ++lifeCounted);
    if (rules::starsFor(lifeCounted) > starsBefore) stampStar(starsBefore);
    if (lifeCounted < life) {
        after(0.1f, [this] { reduceHP(); });
        return;
    }
    if (pay.stars == rules::kMaxStars) addStamp(*board, "perfect.png", {770, 580}, 0.5f);
    if (isMissionDone) addStamp(*board, "mission_clear.png", {600, 580}, 0.5f);
    after(0.5f, [this] { showScore(); });
}

void ClearLayer::stampStar(int index) {
    addStamp(*board, "star.png", {536 + 114 * index, 496});
    // The shifts of 5, -10 and 5 add up to 0, so the board ends where it was.
    board->run(sequence(wait(0.5f), moveBy(0.05f, {0, 5}), moveBy(0.05f, {0, -10}), moveBy(0.05f, {0, 5})));
}

void ClearLayer::showScore() {
    resultMenu->setVisible(true);
    const GoldRow total = addGoldRow(texts["total_gold"], 30, battleGold, kTotalRowY);
    totalLabel = total.amount;

    float bonuses = 0;
    // A first bonus starts at 0.5 seconds and a second at 1.5. Each needs one more second to land,
    // so with both the total is complete at 2.5 and hops at 3.
    if (pay.clearGold > 0) dropBonus(texts["clear_bonus"], pay.clearGold, 0.5f + bonuses++);
    if (pay.perfectGold > 0) dropBonus(texts["perfect_bonus"], pay.perfectGold, 0.5f + bonuses++);
    total.row->run(sequence(wait(1.5f * bonuses), jumpBy(0.5f, {0, 0}, 40), jumpBy(0.3f, {0, 0}, 10)));
}

ClearLayer::GoldRow ClearLayer::addGoldRow(std::string_view caption, float fontSize, int gold, float y) {
    auto* row = score->add(make<Node>(), {.at = {0, y}});
    row->add(textLabel(caption, fontSize, {.outline = 3, .maxWidth = 150}), {.at = {330, 0}, .anchor = {0, 0.5f}});
    row->add(make<Sprite>("gold.png"), {.at = {505, -2}, .scale = 0.8f});
    auto* amount = row->add(berlinBlackLabel(""), {.at = {530, 0}, .anchor = {0, 0.5f}});
    showAmount(*amount, gold);
    return {row, amount};
}

void ClearLayer::dropBonus(std::string_view caption, int gold, float delay) {
    // Starts one row above the total, hidden, and slides down onto it. The amount is added on
    // landing, just before the row removes itself.
    Node* row = addGoldRow(caption, 27, gold, kTotalRowY + kRowHeight).row;
    row->setVisible(false);
    row->run(sequence(wait(delay), show(), wait(0.5f), moveBy(0.5f, {0, -kRowHeight}),
                      call([this, gold] { increaseGold(gold); }), removeSelf()));
    // The same delay plus the row's half second of rest, so the parts fade exactly while the row
    // slides.
    for (const Ref<Node>& part : row->children()) part->run(sequence(wait(delay + 0.5f), fadeOut(0.5f)));
}

void ClearLayer::increaseGold(int gold) {
    // Raises the figure on the board; the profile is not touched here.
    battleGold = rules::addCurrency(battleGold, gold);
    showAmount(*totalLabel, battleGold);
    totalLabel->run(blink(0.6f, 3));
}

void ClearLayer::menuNextCallback() {
    playClick();
    closeScore();
}

void ClearLayer::menuRetryCallback(const Button& button) {
    // Remembered for nextStage, because both buttons go through the same closing steps. If the
    // result is false, the screen stays open.
    retryChosen = payForRetry(*this, button.position(), retryCost, rules::WhenExactlyFull::RestartPeriod);
    if (retryChosen) closeScore();
}

void ClearLayer::closeScore() {
    resultMenu->setVisible(false);
    if (pay.firstClear && !player().standInHero) {
        // endGame is handed to the panel as a callback, so the experience waits for the presents.
        add(make<PresentPanel>(texts, [this] { endGame(); }));
    } else {
        endGame();
    }
}

void ClearLayer::endGame() {
    score->setVisible(false);
    lifeGauge->setVisible(false);
    heroXPAnimation(lineUp->absorb());
}

void ClearLayer::heroXPAnimation(int xpTotal) {
    SoulFigure& hero = lineUp->hero();
    const Rect body = hero.boundingBox();
    const Size barSize{body.width, 10};
    auto* bar = board->add(make<ColorLayer>(kBlack, 200, barSize), {.at = {body.x, body.top() - 5}});
    auto* fill = bar->add(make<ColorLayer>(Color{255, 252, 0}, kOpaque, barSize), {.anchor = {0, 0}});
    fill->setScaleX(rules::xpFill(player()));

    const ExperienceView view{
        .setFill = [fill](float share) { fill->setScaleX(share); },
        .levelLabel = board->add(berlinBlackLabel(heroLevelText()),
                                 {.at = {body.x, body.top() + 16}, .anchor = {0, 0.5f}, .scale = 0.36f}),
        .badgeAt = {hero.x(), body.top() + 50},
        .hero = &hero,
    };
    const auto linger = [this] { after(2, [this] { setGateScore(); }); };
    after(0.5f, [this, xpTotal, view, linger] { giveExperience(*this, xpTotal, view, linger); });
}

void ClearLayer::setGateScore() {
    // A report goes out just for a gate played while logged in; the scene then changes in the
    // answer's callback instead of here.
    if (!player().playedStage().isGate() || !player().loggedIn) {
        nextStage();
        return;
    }
    const std::string url = serverUrl("zintar_set_gate.php", Query().fbook().add("gate", player().reachedGate + 1));
    // The campaign goes on whatever the answer.
    const auto onRequestScoreCompleted = [this](const HttpResponsePacket&) { nextStage(); };
    requests().addGetTask(url, this, onRequestScoreCompleted);
}

void ClearLayer::nextStage() {
    Player& profile = player();
    if (profile.standInHero) {
        profile.dropStandInHero();
        profile.sceneChangePending = true;
        fadeToLoading(LoadingTarget::WorldTitle);
        return;
    }
    // Advanced before the save, so that the saved game includes it, and saved before the scene
    // changes, for a retry as well.
    rules::advanceFrontier(profile);
    profile.saveGameData();
    retryChosen ? retryGame() : nextGame();
}

void ClearLayer::retryGame() {
    player().sceneChangePending = true;
    fadeToLoading(LoadingTarget::Battle);
}

void ClearLayer::nextGame() const {
    followRoute(rules::stepToNextStage(player(), pay.firstClear));
}

}  // namespace game
