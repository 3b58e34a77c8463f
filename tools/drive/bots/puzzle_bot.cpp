/*
 * Plays the puzzle by tapping the cells of the most rewarding mix on the board and then the mix
 * button. Each turn first deals with whatever stands in the way, in this order: a pause, a round
 * that hasn't started or shows an offer, a change of soul, and picks left over from before. Only
 * then does bestMix go through the recipes, with gather finding the cells and gainOf rating the
 * result. Nothing is remembered between turns; the state of the round decides.
 */
#include "drive/bots/puzzle_bot.h"

#include <algorithm>

#include "app/player.h"
#include "app/ui/soul_sheets.h"
#include "app/ui/texts.h"
#include "minigame/mini_game_scene.h"
#include "minigame/puzzle_cell.h"
#include "rules/recipes.h"

namespace drive {
namespace {

using rules::SoulKind;

constexpr Point kMixButton{320, 53};

/// A free cell for each ingredient of `target`; none when one is missing.
std::vector<int> gather(SoulKind target, const game::MiniGameScene& puzzle) {
    std::vector<int> found;
    for (const SoulKind ingredient : rules::ingredientsOf(target)) {
        const auto* cell = std::ranges::find_if(puzzle.cells, [&](const game::PuzzleCell* cell) {
            // Cells already found are left out, so a recipe that names a soul twice gets two
            // different cells.
            return cell->kind == ingredient && !cell->isBlocked && std::ranges::count(found, cell->index) == 0;
        });
        if (cell == puzzle.cells.end()) return {};
        found.push_back((*cell)->index);
    }
    return found;
}

/// Producers and crossed souls clog the board long before they lead anywhere, so they are the last resort.
int gainOf(SoulKind target) {
    const bool isCrossed = target >= rules::elementSoul(0, 3) && target < rules::elementSoul(0, 4);
    // 1 is the smallest gain that bestMix accepts, so any mix with a gain of 2 or more beats
    // these.
    if (isCrossed || rules::isUniqueSoul(target)) return 1;
    int gain = rules::puzzleSoulValue(target);
    // What the mix adds to the board: a soul worth 10 made from two worth 3 each gains 4.
    for (const SoulKind ingredient : rules::ingredientsOf(target)) gain -= rules::puzzleSoulValue(ingredient);
    return gain;
}

}  // namespace

PuzzleBot::PuzzleBot(Driver& driver) : driver(driver), puzzle(driver.find<game::MiniGameScene>()) {}

bool PuzzleBot::isPlaying() const {
    return puzzle->isRunning() && !puzzle->round.isEnded;
}

void PuzzleBot::takeTurn() {
    const game::PuzzleRound& round = puzzle->round;
    if (round.isPaused) {
        (void)driver.tryPress(driver.shows("PauseWindow") ? "cancel_s.png" : "cancel.png");
        return;
    }
    if (!round.isStarted || round.offerOpen) return;
    if (round.isChangeMode) return changeASoul();
    // One leftover pick is tapped each turn, the latest first, and no new mix begins until none is
    // left.
    if (!round.picks.empty()) return driver.tap(*round.picks.back());

    const std::vector<int> mix = bestMix();
    for (const int cell : mix) driver.tap(*puzzle->cells[cell]);
    if (!mix.empty()) driver.tap(kMixButton);
}

/// A change that has been paid for holds the clock until it is made: the first free cell becomes a plain wisp.
void PuzzleBot::changeASoul() {
    // Takes two turns: without the label a free cell is tapped, and once the label shows, the soul
    // to put there is chosen.
    if (driver.showsLabel(game::Texts{"strings_mini"}["select_change"])) {
        (void)driver.tryPress(game::readyFrameName(0));
        return;
    }
    const auto* cell = std::ranges::find_if(puzzle->cells, [](const game::PuzzleCell* it) { return !it->isBlocked; });
    if (cell != puzzle->cells.end()) driver.tap(**cell);
}

std::vector<int> PuzzleBot::bestMix() const {
    std::vector<int> best;
    int bestGain = 0;
    for (SoulKind target = rules::kFirstElementSoul; target < rules::kFirstDarkSoul; ++target) {
        if (target == rules::kMysterySoul || !rules::isMakable(target, game::player().registeredSouls)) continue;
        // Recipes that lack a cell drop out before they are rated. Among equal gains the first
        // target stays, and one that gains nothing is never taken.
        if (std::vector<int> cells = gather(target, *puzzle); !cells.empty() && gainOf(target) > bestGain) {
            best = std::move(cells);
            bestGain = gainOf(target);
        }
    }
    return best;
}

}  // namespace drive
