/*
 * Builds the board at the end of a survival run and counts its rewards out. The constructor lays
 * everything out and notes the profile's gold as it was before the reward. payOut then credits the
 * profile and starts two countings, of gold and of experience, that run side by side. Each reports
 * to finishStep, and the later one calls the owner's callback. The layer must have a parent by
 * then, since the experience show is placed on it.
 */
#include "modes/survival_result_layer.h"

#include <algorithm>

#include "app/screen.h"
#include "app/ui/experience_show.h"
#include "app/ui/soul_figure.h"
#include "app/ui/team_formation.h"
#include "rules/experience.h"
#include "rules/text.h"

namespace game {
namespace {

constexpr Size kPanelSize{570, 375};
constexpr Point kLeftMiddle{0, 0.5f};
constexpr Point kRightMiddle{1, 0.5f};
constexpr Point kHeroFeet{285, 160};
constexpr float kCaptionOutline = 3;

// Twenty steps of 0.05 seconds, so larger sums take about a second whatever their size.
constexpr int kGoldSteps = 20;
constexpr float kGoldStepSeconds = 0.05f;
/// The gold and the experience.
constexpr int kResultSteps = 2;

void addCaption(Node& parent, std::string_view text, float maxWidth, Point at) {
    parent.add(textLabel(text, 23, {.outline = kCaptionOutline, .maxWidth = maxWidth}),
               {.at = at, .anchor = kLeftMiddle});
}

/// A caption at `at`, and the coin whose count follows it. The caption, outline and all, ends a gap before the coin.
void addCaptionAndCoin(Node& parent, std::string_view text, Point at, Point coin, float coinScale) {
    constexpr float kGapToCoin = 5;
    // The caption may reach from its own start to just before the coin's left edge. Were the
    // sprite 40 wide, a coin at 130 with scale 0.65 would start at 117, and a caption at 15 would
    // get 117 - 5 - 3 - 15 = 94.
    const float coinStart =
        coin.x - parent.add(make<Sprite>("gold.png"), {.at = coin, .scale = coinScale})->width() * coinScale / 2;
    addCaption(parent, text, coinStart - kGapToCoin - kCaptionOutline - at.x, at);
}

void addAmount(Node& parent, int amount, Size box, Point at) {
    fitInto(*parent.add(berlinBlackLabel(std::to_string(amount)), {.at = at, .anchor = kLeftMiddle}), box);
}

}  // namespace

// The team must hold at least the hero, in first place, because heroXPAnimation takes the front
// figure without a check.
SurvivalResultLayer::SurvivalResultLayer(const Texts& texts, const Run& run)
    : buttons(add(make<Menu>(), {.z = 1})),
      panel(add(make<Node>(), {.at = {295, 340}, .anchor = {0.5f, 0.5f}})),
      xpGained(run.xp),
      goldToCount(run.gold),
      shownGold(player().gold) {
    add(textLabel(texts["result"], 50, {.outline = 4}), {.at = {285, 570}});
    panel->setSize(kPanelSize);
    panel->add(make<Sprite>("result_back.png"), {.at = kPanelSize.center(), .scale = 0.78297f});
    addTeamAuras(*panel, player().auraSlots, kHeroFeet);
    addTeam(run.team);
    addTimes(run.score, run.bestScore);
    addRewardBox(texts);
    addTotals(texts);
}

void SurvivalResultLayer::addTeam(const std::vector<rules::SoulKind>& team) {
    soulMenu = panel->add(make<Menu>(), {.z = 1});
    // Souls beyond the places of the formation are left out.
    for (std::size_t slot = 0; slot < std::min(team.size(), std::size(kTeamFormation)); ++slot) {
        const Point feet = kHeroFeet + kTeamFormation[slot];
        const auto figure = make<SoulFigure>(team[slot]);
        const float scale = rules::isHero(figure->kind()) ? 0.7f : 0.6f;
        const float height = figure->height() * scale;
        // A plain pointer is enough, as the button that owns this callback also holds the figure
        // as its child.
        const auto menuNextAnimation = [figure = figure.get()](Button&) { figure->greet(); };
        // The lower the feet, the higher the order, so figures nearer the viewer cover those
        // behind: feet at 160 give 140, feet at 100 give 200.
        soulMenu
            ->add(make<Button>(figure->size(), menuNextAnimation),
                  {.at = feet + Point{0, 0.275f * height}, .scale = scale, .z = 300 - static_cast<int>(feet.y)})
            ->add(figure, {.at = figure->size().center()});
        // The shadow goes on the panel and not on the button. The menu lies one layer higher, so
        // no shadow falls over another figure. Its size follows the figure: a height of 90 gives a
        // scale of 0.75.
        panel->add(figure->makeShadow(), {.at = feet - Point{0, 0.06f * height}, .scale = height / 120});
        figure->dress();
        figure->idle({.hopsIfSmall = true});
        figures.push_back(figure);
    }
}

void SurvivalResultLayer::addTimes(int score, int bestScore) {
    panel->add(berlinLabel("Best Time"), {.at = {545, 355}, .anchor = kRightMiddle, .scale = 0.6f});
    panel->add(berlinLabel(rules::survivalTimeText(bestScore)),
               {.at = {545, 330}, .anchor = kRightMiddle, .scale = 0.7f});
    panel->add(berlinLabel("Today"), {.at = {60, 355}, .scale = 0.6f});
    panel->add(berlinLabel("Time"), {.at = {60, 332}, .scale = 0.6f});
    panel->add(berlinLabel(rules::survivalTimeText(score)), {.at = {100, 345}, .anchor = kLeftMiddle, .scale = 1.2f});
}

void SurvivalResultLayer::addRewardBox(const Texts& texts) {
    Node& box = *panel->add(make<NinePatch>("base_3.png", Size{250, 65}), {.at = {150, 40}, .z = 2});
    addCaption(box, texts["earn_xp"], 94, {15, 45});
    addAmount(box, xpGained, {115, 30}, {120, 47});
    addCaptionAndCoin(box, texts["earn_gold"], {15, 19}, {130, 19}, 0.65f);
    addAmount(box, goldToCount, {90, 30}, {150, 21});
}

void SurvivalResultLayer::addTotals(const Texts& texts) {
    Node& totals = *panel->add(make<Node>(), {.z = 2});
    addCaptionAndCoin(totals, texts["total_gold"], {285, 23}, {380, 23}, 0.7f);
    goldLabel = totals.add(berlinBlackLabel(""), {.at = {400, 25}, .anchor = kLeftMiddle});
    showGold();

    xpBar = totals.add(make<NinePatch>("bar_down.png", Size{208, 30}, 14), {.at = {280, 40}, .anchor = {0, 0}})
                ->add(make<ProgressTimer>("bar_up_196.png", ProgressTimer::Shape::FromLeft),
                      {.at = {6, 15}, .anchor = kLeftMiddle});
    // xpFill gives a share of one, the bar wants a percentage.
    xpBar->setPercent(100 * rules::xpFill(player()));
    levelLabel = totals.add(berlinBlackLabel(heroLevelText()), {.at = {290, 56}, .anchor = kLeftMiddle, .scale = 0.3f});
}

void SurvivalResultLayer::payOut(std::function<void()> done) {
    // Has to be stored before either counting starts, because finishStep calls it.
    whenCounted = std::move(done);
    // The whole sum is credited before the counting, which lowers goldToCount to zero and only
    // changes what is shown. Closing the board early therefore loses no gold.
    player().addGold(goldToCount);
    // At least 1, or a sum below 20 would never be counted down. 250 gold go in steps of 12, with
    // 10 left for a last, 21st step; 7 gold go one by one.
    after(kGoldStepSeconds, [this] { countGoldAnimation(std::max(goldToCount / kGoldSteps, 1)); });
    heroXPAnimation();
}

void SurvivalResultLayer::heroXPAnimation() {
    const ExperienceView view{.setFill = [this](float share) { xpBar->setPercent(100 * share); },
                              .levelLabel = levelLabel,
                              .badgeAt = kHeroFeet + Point{0, 110},
                              .hero = figures.front()};
    giveExperience(*parent(), xpGained, view, [this] { finishStep(); });
}

void SurvivalResultLayer::countGoldAnimation(int goldStep) {
    // The last step is cut to what remains. With no gold at all the first call takes 0 and
    // finishes, so the callback still comes.
    const int step = std::min(goldStep, goldToCount);
    goldToCount -= step;
    shownGold = rules::addCurrency(shownGold, step);
    showGold();
    if (goldToCount == 0) return finishStep();
    after(kGoldStepSeconds, [this, goldStep] { countGoldAnimation(goldStep); });
}

void SurvivalResultLayer::showGold() {
    goldLabel->setText(std::to_string(shownGold));
    // Fitted after each change, since the number can gain a digit while it counts up.
    fitInto(*goldLabel, {140, 35});
}

void SurvivalResultLayer::finishStep() {
    // Equality makes the callback come once, at the second report. The count is never reset, so
    // payOut is good for one call per layer.
    if (++resultStepsDone == kResultSteps) whenCounted();
}

void SurvivalResultLayer::close() {
    // Both menus are shut, the ways out as well as the figures that greet when tapped, before the
    // figures are stopped; a tap could otherwise set one moving again.
    buttons->setEnabled(false);
    soulMenu->setEnabled(false);
    for (SoulFigure* figure : figures) figure->stop();
}

}  // namespace game
