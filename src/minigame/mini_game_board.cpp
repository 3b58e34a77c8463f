// Choosing souls, mixing them, and what becomes of their cells.
#include <algorithm>

#include "app/screen.h"
#include "app/ui/soul_figure.h"
#include "app/ui/soul_sheets.h"
#include "app/ui/star_burst.h"
#include "battle/soul_tree_layer.h"
#include "minigame/element_gauges.h"
#include "minigame/mini_game_scene.h"
#include "minigame/puzzle_cell.h"

namespace game {
namespace {

using rules::SoulKind;

/// The ingredients jump to the result's cell, and then it takes shape.
constexpr float kJumpSeconds = 0.3f;
constexpr float kShapingSeconds = 0.2f;

// Nothing as well when a pick is still taking shape: `menuSelectedCallback` lets such cells be
// chosen, so they are refused here.
std::optional<SoulKind> resultOf(const std::vector<PuzzleCell*>& picks) {
    if (std::ranges::any_of(picks, &PuzzleCell::isBlocked)) return std::nullopt;
    std::vector<SoulKind> kinds;
    for (const PuzzleCell* cell : picks) kinds.push_back(cell->kind);
    return rules::puzzleMixResult(kinds);
}

Ref<Node> fireball() {
    ParticleSettings flames = ParticleSettings::sun("fire.png");
    flames.count = 20;
    flames.duration = kShapingSeconds;
    flames.emissionRate = 100;
    auto ball = make<ParticleSystem>(flames);
    // The node outlives the 0.2 s of its flames, which gives the last particles time to fade.
    ball->run(sequence(wait(1), removeSelf()));
    return ball;
}

}  // namespace

// A fresh copy on each call, in the order of `cells`, so every refill is drawn against the board
// as it stands.
rules::PuzzleBoard MiniGameScene::boardKinds() const {
    rules::PuzzleBoard kinds;
    std::ranges::transform(cells, kinds.begin(), &PuzzleCell::kind);
    return kinds;
}

bool MiniGameScene::acceptsMoves() const {
    return !round.isEnded && !round.isPaused && !round.offerOpen && !player().inputLocked;
}

void MiniGameScene::menuSelectedCallback(PuzzleCell& cell) {
    if (!acceptsMoves()) return;
    // Comes before the test for Zintar and dragon cells, so those can be changed though they
    // cannot be picked.
    if (round.isChangeMode) return chooseCellToChange(cell);
    // Only the first pick moves the tree; later ones leave the view where it is.
    if (round.picks.empty() && cell.kind < rules::kMysterySoul) tree->setCamera(cell.kind);
    if (rules::isZintarOrDragon(cell.kind)) return;

    if (std::ranges::count(round.picks, &cell) > 0) {
        playClick();
        unpick(cell);
    } else if (std::ssize(round.picks) < rules::kMaxPicks) {
        playEffectIfEnabled("snd_btn_click2.mp3");
        cell.setChosen(true);
        round.picks.push_back(&cell);
    } else {
        playRefusal();
    }
}

// Harmless for a cell that is not among the picks, which `updateScore` relies on.
void MiniGameScene::unpick(PuzzleCell& cell) {
    cell.setChosen(false);
    std::erase(round.picks, &cell);
}

void MiniGameScene::clearPicks() {
    while (!round.picks.empty()) unpick(*round.picks.back());
}

void MiniGameScene::menuCloseCallback() {
    if (!acceptsMoves()) return;
    playEffectIfEnabled("snd_btn_click2.mp3");
    const std::optional<SoulKind> result = resultOf(round.picks);
    if (!result) {
        // A single pick is put back without the sound of a refusal.
        if (round.picks.size() > 1) playRefusal();
        return clearPicks();
    }

    // Knowing the recipe is enough for the gauges, even when the soul is not registered.
    for (const int element : rules::gaugesLitBy(*result)) gauges->light(element);
    // The picks stay chosen here, unlike after a mix that has no result.
    if (!tree->isSoulMakable(*result)) return playRefusal();

    // Reads the picks, so they are cleared only afterwards.
    mixPicksInto(*result);
    clearPicks();
    checkMixSoul();
}

// The last pick becomes the result and the others are refilled. With picks A, B, C, cell C takes
// the new kind at once, then A is refilled, then B, and each refill already sees the kinds set
// before it. Only the look of C waits for the jump.
void MiniGameScene::mixPicksInto(SoulKind result) {
    PuzzleCell& target = *round.picks.back();
    target.isBlocked = true;
    target.freeze();
    setCellKind(target, result);
    target.after(kJumpSeconds, [this, &target] { makeNewSoul(target); });

    if (std::ssize(round.picks) == rules::kMaxPicks || round.isFever()) playEffectIfEnabled("snd_teleport.mp3");
    for (PuzzleCell* ingredient : round.picks) {
        if (ingredient != &target) feed(*ingredient, target);
    }
}

void MiniGameScene::feed(PuzzleCell& ingredient, const PuzzleCell& target) {
    // The jumper is made from the old kind, so it has to come before the refill.
    auto* jumper = add(make<Sprite>(readyFrameName(ingredient.kind)), {.at = ingredient.position(), .z = kOverBoardZ});
    fitToCell(*jumper);
    jumper->run(sequence(jumpTo(kJumpSeconds, target.position(), 100), removeSelf()));

    placeSoul(ingredient, refillFor(ingredient));
    if (round.isFever()) addSparkle(ingredient.position(), 2, 1);
}

void MiniGameScene::makeNewSoul(PuzzleCell& cell) {
    tmpMakeNewSoul(cell);
    if (round.isFever()) return;
    if (cell.kind < rules::kZintarSoul || rules::isSpecialSoul(cell.kind)) {
        gauges->flyEmblem(rules::elementOf(cell.kind), *this, cell.position(), kBoardZ);
    }
    // The lamps were lit when the mix was accepted, but the fever waits until the ingredients have
    // landed. The round may have ended during the jump.
    if (gauges->areAllLit() && !round.isEnded) startFever();
}

// Expects the new kind to be set already. The cell stays blocked until `doneMakeNewSoul`, 0.2 s
// later; refills after a score and changed souls take this way too.
void MiniGameScene::tmpMakeNewSoul(PuzzleCell& cell) {
    cell.isBlocked = true;
    cell.revealSoul();
    add(fireball(), {.at = cell.position(), .scale = 5, .z = kBoardZ});
    cell.after(kShapingSeconds, [this, &cell] { doneMakeNewSoul(cell); });
}

void MiniGameScene::doneMakeNewSoul(PuzzleCell& cell) {
    cell.springUp();
    playEffectIfEnabled("snd_mix.mp3");
    // Once the record is full, a further top soul stays on the board like any other. Until then it
    // leaves this branch aside and its cell stays blocked while it scores.
    if (!rules::isPuzzleTopSoul(cell.kind) || std::ssize(round.topSoulRecord) == rules::kMaxTopSouls) {
        if (rules::isSpecialSoul(cell.kind)) cell.glow();
        cell.isBlocked = false;
        checkMixSoul();
        return;
    }

    round.topSoulRecord.push_back(cell.kind);
    auto* spirit = cell.add(make<SoulFigure>(cell.kind), {.at = cell.size().center(), .z = 5});
    spirit->attack();
    spirit->run(jumpBy(0.6f, {0, 50}, 50));
    // Runs beside the jump. The score comes after 0.3 s, and the spirit is gone at 0.4 s, before
    // the jump's 0.6 s are over.
    spirit->run(sequence(fadeTo(0.3f, 50), call([this, &cell] { updateScore(cell); }), fadeOut(0.1f), removeSelf()));
}

void MiniGameScene::updateScore(PuzzleCell& cell) {
    // Taken first, since the kind is replaced below.
    const int points = rules::topSoulScore(cell.kind, player());
    increaseScore(points);
    floatPoints(points, cell);

    // The player may have picked the cell while it was blocked, and a refill must not inherit
    // that.
    unpick(cell);
    setCellKind(cell, refillFor(cell));
    tmpMakeNewSoul(cell);
    checkMixSoul();
}

SoulKind MiniGameScene::refillFor(const PuzzleCell& cell) const {
    return rules::getNextItem(boardKinds(), cell.index, terms, round.isFever(), randomBelow);
}

// Hides the old markers before any return, so no outdated hint stays. A hint held back by a
// blocked cell gets another chance when `doneMakeNewSoul` calls this again.
void MiniGameScene::checkMixSoul() {
    for (Sprite* marker : hintMarkers) marker->setVisible(false);
    if (!round.isHintMode || round.offerOpen || round.isEnded) return;

    const std::vector<int> hint = rules::findHint(boardKinds(), player().registeredSouls);
    // A soul that is still taking shape cannot be mixed, so its hint waits for it.
    if (std::ranges::any_of(hint, [this](int cell) { return cells[cell]->isBlocked; })) return;
    for (std::size_t i = 0; i < hint.size(); ++i) {
        hintMarkers[i]->setPosition(cellCenter(hint[i]));
        hintMarkers[i]->setVisible(true);
    }
}

// For souls that appear at once; `tmpMakeNewSoul` is the way with fire and a delay.
void MiniGameScene::placeSoul(PuzzleCell& cell, SoulKind kind) {
    setCellKind(cell, kind);
    cell.showSoul();
}

void MiniGameScene::setCellKind(PuzzleCell& cell, SoulKind kind) {
    // The new sheet is counted before the old one is let go. If both kinds share a sheet used
    // once, its count goes 1, 2, 1 and it is not unloaded in between.
    loadTextureData(kind);
    removeTextureData(std::exchange(cell.kind, kind));
}

void MiniGameScene::loadTextureData(SoulKind kind) {
    if (sheetUses.at(rules::sheetOf(kind))++ == 0) loadSoulSheet(kind);
}

// Each call must answer an earlier `loadTextureData` for the same sheet, or the count would not
// reach zero at the right time.
void MiniGameScene::removeTextureData(SoulKind kind) {
    if (--sheetUses.at(rules::sheetOf(kind)) == 0) unloadSoulSheet(kind);
}

void MiniGameScene::addSparkle(Point at, float scale, float seconds) {
    add(starBurst(seconds), {.at = at, .scale = scale, .z = kBoardZ});
}

// The label belongs to the scene, not the cell, and removes itself after 1.5 s.
void MiniGameScene::floatPoints(int points, const PuzzleCell& cell) {
    add(berlinBlackLabel(std::to_string(points)), {.at = cell.position(), .scale = 0.8f, .z = kOverBoardZ})
        ->run(sequence(moveBy(0.5f, {0, 60}), wait(0.5f), fadeOut(0.5f), removeSelf()));
}

}  // namespace game
