/*
 * Shows the outcome of a puzzle round on a panel that is built once, waits off the screen and is
 * used again for each round. slideIn resets the score, gold and level bonus and brings the panel
 * in. The setters then update single figures while the rewards are counted, and experienceView
 * lends out the bar and the level label for the experience animation. The buttons stay hidden
 * until showButtons, and slideOut hides them again for the next round.
 */
#include "minigame/puzzle_result_panel.h"

#include "app/recording.h"
#include "app/screen.h"
#include "app/ui/result_widgets.h"
#include "rules/experience.h"

namespace game {
namespace {

// Only x differs, so the panel slides sideways, by 424.
constexpr Point kAway{1060, 0};
constexpr Point kInView{636, 0};
constexpr Point kByLeftEnd{0, 0.5f};

/// A `maxWidth` of 0 sets no limit.
Label* addHeading(Node& box, std::string_view text, float fontSize, Point at, Color color = kWhite,
                  float maxWidth = 0) {
    return box.add(textLabel(text, fontSize, {.color = color, .outline = 3, .maxWidth = maxWidth}),
                   {.at = at, .anchor = kByLeftEnd});
}

Label* addFigure(Node& box, Point at) {
    return box.add(berlinBlackLabel("0"), {.at = at, .anchor = kByLeftEnd});
}

// The label is fitted again after each change, since a number with more digits is wider.
void setFigure(Label& label, int value, Size box) {
    label.setText(std::to_string(value));
    fitInto(label, box);
}

}  // namespace

PuzzleResultPanel::PuzzleResultPanel(const Texts& texts, std::function<void()> restart, std::function<void()> leave) {
    setPosition(kAway);
    add(make<NinePatch>("base_1.png", Size{310, 580}), {.at = {165, 320}});
    add(make<Sprite>("puzzle_game.png"), {.at = {120, 560}, .scale = 0.58f});
    add(textLabel(texts["result"], 35, {.color = Player::getTextColor(2), .outline = 4, .maxWidth = 90}),
        {.at = {262, 540}});
    addBestBox(texts);
    addScoreBox(texts);
    addExperienceBar(texts);
    addGoldBox(texts);
    addButtons(texts, std::move(restart), std::move(leave));
}

void PuzzleResultPanel::addBestBox(const Texts& texts) {
    Node& box = *add(make<NinePatch>("base_4.png", Size{160, 66}, 20), {.at = {105, 468}});
    // The heading sits inside the box, over the figure, clear of the frame and its corner studs.
    addHeading(box, texts["best"], 20, {12, 47}, Player::getTextColor(4), 136);
    bestLabel = addFigure(box, {12, 21});
    // Has to follow the line that makes `bestLabel`, which setBest writes to.
    setBest(settings().getInt(setting::kBestPuzzle));
}

void PuzzleResultPanel::addScoreBox(const Texts& texts) {
    const Color yellow = Player::getTextColor(2);
    Node& box = *add(make<NinePatch>("base_2.png", Size{280, 80}), {.at = {165, 375}});
    const Label* heading = addHeading(box, texts["score"], 28, {5, 80}, yellow);
    // Placed 8 to the right of the heading's measured edge, so the two don't overlap however long
    // the translated heading is. It stays empty until showLevelBonus fills it.
    levelBonusLabel = addHeading(box, {}, 18, {heading->boundingBox().right() + 8, 78}, yellow);
    scoreLabel = addFigure(box, {15, 36});
}

void PuzzleResultPanel::addExperienceBar(const Texts& texts) {
    Node& groove =
        *add(make<NinePatch>("bar_down.png", Size{208, 30}, 14), {.at = {25, 235}, .anchor = {0, 0}, .scale = 1.35f});
    xpBar = groove.add(make<ProgressTimer>("bar_up_196.png", ProgressTimer::Shape::FromLeft),
                       {.at = {6, 15}, .anchor = kByLeftEnd});
    // The rules give a share from 0 to 1 and the bar wants a percentage, so half a level becomes
    // 50. experienceView converts in the same way.
    xpBar->setPercent(100 * rules::xpFill(player()));
    addHeading(*this, texts["get_xp"], 28, {30, 290});
    levelLabel = add(berlinBlackLabel(heroLevelText()), {.at = {42, 255}, .anchor = kByLeftEnd, .scale = 0.405f});
}

void PuzzleResultPanel::addGoldBox(const Texts& texts) {
    Node& box = *add(make<NinePatch>("base_2.png", Size{280, 70}), {.at = {165, 170}});
    addHeading(box, texts["get_gold"], 28, {5, 70});
    box.add(make<Sprite>("gold.png"), {.at = {30, 30}, .scale = 0.9f});
    goldLabel = addFigure(box, {55, 31});
}

void PuzzleResultPanel::addButtons(const Texts& texts, std::function<void()> restart, std::function<void()> leave) {
    menu = add(make<Menu>(), {.visible = false});
    if (isRecordingOn()) menu->add(videoButton(), {.at = {285, 600}});
    // An empty `restart` means that there is nothing to retry. One centred button then leaves, and
    // the early return keeps the moved `leave` from being used a second time below.
    if (!restart) {
        menu->add(wordButton(texts["confirm"], std::move(leave), 4), {.at = {165, 85}, .scale = 0.9f});
        return;
    }
    // The mode can be fixed here, because the scene passes a `restart` only in this mode.
    const int price = rules::cubePrice(GameMode::Puzzle, 0);
    menu->add(retryButton(texts["retry"], price, std::move(restart)), {.at = {93, 85}})->setScale(0.7f, 0.8f);
    menu->add(wordButton(texts["next"], std::move(leave), 4), {.at = {238, 85}})->setScale(0.7f, 0.8f);
}

// The values are reset before the move starts, so nothing of the round before is seen sliding in.
void PuzzleResultPanel::slideIn(int score) {
    setScore(score);
    setGold(0);
    showLevelBonus({});
    run(ease(Ease::BackOut, moveTo(0.5f, kInView)));
}

void PuzzleResultPanel::slideOut() {
    // Hidden before the panel moves, so that no button can be pressed on the way out.
    menu->setVisible(false);
    // The stamp exists only after a new record. The weak reference is empty otherwise, and also
    // once the stamp is gone.
    if (recordStamp) recordStamp->removeFromParent();
    run(ease(Ease::BackIn, moveTo(0.5f, kAway)));
}

void PuzzleResultPanel::setScore(int score) {
    setFigure(*scoreLabel, score, {250, 55});
}

void PuzzleResultPanel::setGold(int gold) {
    setFigure(*goldLabel, gold, {210, 44});
}

void PuzzleResultPanel::setBest(int score) {
    setFigure(*bestLabel, score, {136, 28});
}

void PuzzleResultPanel::showLevelBonus(std::string_view text) {
    levelBonusLabel->setText(text);
    // The label is anchored at its left end, so the room left is the box's width less its x. In
    // the 280 wide box, a label that starts at 100 may take 180.
    shrinkToWidth(*levelBonusLabel, levelBonusLabel->parent()->width() - levelBonusLabel->x());
}

void PuzzleResultPanel::stampRecord(int score) {
    setBest(score);
    recordStamp = addStamp(*this, "new_record.png", {240, 472});
}

ExperienceView PuzzleResultPanel::experienceView() const {
    // The callback holds the bar itself, which is a child of the panel, so the view must not be
    // used after the panel is gone.
    return {.setFill = [bar = xpBar](float share) { bar->setPercent(100 * share); },
            .levelLabel = levelLabel,
            .badgeAt = levelLabel->position() + Point{60, 0}};
}

}  // namespace game
