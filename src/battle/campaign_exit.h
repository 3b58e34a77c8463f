// What the screens that end a campaign battle share: whose result it is, and how it is reported.
#pragma once

namespace game {

/// How a campaign battle ended, as the analytics number it.
enum class StageOutcome { FirstClear = 1, RepeatedClear, Loss };

/// Makes the profile in memory the one that the battle counts for, with the played stage as its current one.
/// A tutorial entered from a gate counts as a play of the first stage: the real profile takes over from the stand-in
/// hero, and gains its gold and play time. The stand-in of a replayed tutorial stays, and is never saved.
void claimBattleForProfile();

void reportOutcome(StageOutcome outcome);

}  // namespace game
