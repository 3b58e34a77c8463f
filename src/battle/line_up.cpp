/*
 * Stands the souls of a won stage in rows around their hero and later dissolves them into
 * experience. The constructor sorts the kinds and deals them out from the front row upwards, with
 * the hero on the line of the second row. absorb() empties the list at once and returns the sum,
 * while the pictures take about a second to fade; the hero stays.
 */
#include "battle/line_up.h"

#include <algorithm>
#include <array>

#include "app/screen.h"
#include "rules/stage_rewards.h"

namespace game {
namespace {

constexpr int kRowCount = 3;
constexpr float kRowSpacing[kRowCount] = {90, 106, 120};
constexpr float kWidestReach = 290;
constexpr int kEffectZ = 1000;

/// From the front row to the back.
std::array<int, kRowCount> rowSizes(int souls) {
    // The sizes must add up to `souls`, because the constructor takes that many kinds without
    // looking for the end. 4 gives 4, 0, 0; 7 gives 3, 3, 1; 11 gives 3, 4, 4.
    if (souls < 5) return {souls, 0, 0};
    if (souls < 9) return {souls / 2, souls / 2, souls % 2};
    return {souls / 3, souls / 3 + souls % 3 / 2, (souls + 2) / 3};
}

/// How many spacings from the middle. All rows but the first leave the middle to the hero.
float placeInRow(int row, int index, int count) {
    // Four in the front row stand at -1.5, -0.5, 0.5 and 1.5. Three in a later row stand at -2, -1
    // and 1: place 0 is skipped, and the odd one goes to the left.
    if (row == 0) return static_cast<float>(2 * index - count + 1) / 2;
    const int place = index - (count + 1) / 2;
    return static_cast<float>(place < 0 ? place : place + 1);
}

}  // namespace

LineUp::LineUp(std::vector<rules::SoulKind> kinds, rules::SoulKind heroKind) {
    std::ranges::sort(kinds);
    const auto sizes = rowSizes(static_cast<int>(kinds.size()));
    auto kind = kinds.begin();
    float base = 200;
    float tallest = 0;
    for (int row = 0; row < kRowCount; ++row) {
        // Outside the loop over the souls, so the hero is there even if the row is empty.
        if (row == 1) heroSprite = stand(heroKind, {kScreenCenter.x, base}).figure;
        // A long row closes ranks to stay on the board.
        const float reach = std::max(-placeInRow(row, 0, sizes[row]), 1.0f);
        // Six in the back row reach 3 places, so 290 / 3 leaves about 97 instead of 120. The reach
        // is at least 1, which covers empty rows and a single soul in the middle.
        const float spacing = std::min(kRowSpacing[row], kWidestReach / reach);
        for (int i = 0; i < sizes[row]; ++i) {
            const float x = kScreenCenter.x + spacing * placeInRow(row, i, sizes[row]);
            soulSprites.push_back(stand(*kind++, {x, base - static_cast<float>(5 * randomBelow(4))}));
            tallest = std::max(tallest, soulSprites.back().figure->height());
        }
        // `tallest` is carried over from row to row, so a later step up is never smaller than an
        // earlier one.
        base += 0.4f * tallest;
    }
}

LineUp::Member LineUp::stand(rules::SoulKind kind, Point feet) {
    // The lower the feet, the higher the z, which puts the front rows before the back ones.
    auto* figure = add(make<SoulFigure>(kind), {.z = static_cast<int>(kScreen.height - feet.y)});
    figure->setPosition(feet + Point{0, figure->height() / 2});
    figure->dress();
    figure->idle({.hopsIfSmall = true});
    if (kind == rules::kBlackSoul)
        figure->run(forever(sequence(tintTo(2, kDarkSoulColor), tintTo(2, kBlackSoulColor))));

    // The shadow is a child of the line-up, not of the figure, so absorb() has to remove both.
    auto* shadow = add(figure->makeShadow(),
                       {.at = figure->position() - Point{0, figure->height() / 3}, .scale = figure->width() / 120});
    return {figure, shadow};
}

int LineUp::absorb() {
    if (!soulSprites.empty()) after(0.5f, [] { playEffectIfEnabled("snd_spawn.mp3"); });
    int xpTotal = 0;
    // The list is swapped for an empty one, so a second call returns 0 and starts no effects.
    for (const auto& [figure, shadow] : std::exchange(soulSprites, {})) {
        const int xp = rules::soulExperience(player(), figure->kind());
        xpTotal += xp;
        add(make<Sprite>(), {.at = figure->position(), .scale = figure->width() / 120, .z = kEffectZ})
            ->run(sequence(wait(0.5f), animate("c_soul_anim"), removeSelf()));
        shadow->run(sequence(wait(0.5f), fadeOut(0.6f), removeSelf()));
        figure->run(sequence(wait(0.5f), fadeOut(0.6f), removeSelf()));
        if (xp > 0) after(0.5f, [this, at = figure->position(), xp] { makeXPFont(at, xp); });
    }
    return xpTotal;
}

void LineUp::makeXPFont(Point at, int xp) {
    // Only whole fifties enlarge the text: 120 XP counts as 2 and gives a size of 0.54.
    const int wholeFifties = xp / 50;
    const float size = 0.5f + 0.02f * wholeFifties;
    const Action rise = sequence(moveBy(1, {0, 40}), fadeOut(0.3f), removeSelf());
    add(berlinBlackLabel(std::to_string(xp)), {.at = at, .anchor = {0.5f, 0}, .scale = size, .z = kEffectZ})->run(rise);
    add(berlinBlackLabel("XP"), {.at = at + Point{0, 6}, .anchor = {0.5f, 1}, .scale = 0.8f * size, .z = kEffectZ})
        ->run(rise);
}

}  // namespace game
