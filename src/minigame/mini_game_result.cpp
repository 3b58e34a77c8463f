// The end of a round: the count, the rewards, the upload, and starting again.
#include "app/net/score_upload.h"
#include "app/recording.h"
#include "app/screen.h"
#include "app/ui/result_widgets.h"
#include "minigame/mini_game_scene.h"
#include "minigame/puzzle_cell.h"
#include "minigame/puzzle_result_panel.h"
#include "social/rank_layer.h"

namespace game {
namespace {

/// The panel slides in and rests. By then every soul of the last mix has scored.
constexpr float kSecondsBeforeCount = 1.5f;
constexpr float kSecondsPerCell = 0.2f;
constexpr int kPuzzleStartEvent = 11;

}  // namespace

void MiniGameScene::endGame() {
    // Stops moves, hints and new fevers, while mixes already under way still finish and score.
    round.isEnded = true;
    round.offerOpen = false;
    player().runningMiniGame = nullptr;
    clearPicks();
    pauseMusicIfPlaying();
    playEffectIfEnabled("snd_puzzle_end.mp3");
    resultPanel->slideIn(round.score);
    // A mix accepted at the last moment jumps for 0.3 s, takes shape for 0.2 and scores 0.3 later,
    // which is 0.8 of the 1.5 s.
    after(kSecondsBeforeCount, [this] { resultGame(); });
}

void MiniGameScene::resultGame() {
    for (const PuzzleCell* cell : cells) {
        // The delay follows the index: cell 0 counts at once, cell 5 after a second. The kind is
        // read when its turn comes.
        after(kSecondsPerCell * static_cast<float>(cell->index), [this, cell] {
            const int points = rules::leftSoulScore(cell->kind, player());
            playClick();
            floatPoints(points, *cell);
            increaseScore(points);
            // Relies on `cells` being in the order of their indexes, so that the last one has the
            // longest delay and every other soul is already in the score.
            if (cell == cells.back()) payRewards();
        });
    }
}

void MiniGameScene::increaseScore(int points) {
    round.score += points;
    resultPanel->setScore(round.score);
}

void MiniGameScene::payRewards() {
    const int level = player().heroLevel;
    // The bonus comes first because gold, record and experience are all worked out from the raised
    // score.
    round.score = rules::withLevelBonus(round.score, level);
    resultPanel->setScore(round.score);
    resultPanel->showLevelBonus(formatted("+%s %g%%", texts["level_bonus"], rules::levelBonusPercent(level)));

    const int goldGained = rules::puzzleGold(round.score);
    player().addGold(goldGained);
    resultPanel->setGold(goldGained);

    // The code names the level at which the round was played, so it is taken before the experience is given.
    round.boardCode = rules::puzzleBoardCode(player(), boardKinds(), round.topSoulRecord);
    keepRecord();
    heroXPAnimation();
    player().saveGameData();
}

void MiniGameScene::keepRecord() {
    // A score equal to the best is no record, and then the achievements do not advance either.
    round.isNewRecord = round.score > settings().getInt(setting::kBestPuzzle);
    if (!round.isNewRecord) return;
    settings().setInt(setting::kBestPuzzle, round.score);
    settings().setString(setting::kBestPuzzleBoard, round.boardCode);
    settings().flush();
    player().advanceAchievements(*this, rules::AchievePuzzleFirst, rules::AchievePuzzleLast, round.score);
}

// The rest of the ending hangs on callbacks: when the animation is done the recording stops and
// the score is sent, and when that is done the ranking appears.
void MiniGameScene::heroXPAnimation() {
    const int xpGained = rules::puzzleXp(round.score);
    giveExperience(*this, xpGained, resultPanel->experienceView(), [this] { endXPAnimation(); });
}

void MiniGameScene::endXPAnimation() {
    sendRecord(RecordCommand::Stop, formatted("Puzzle Mode : %d", round.score));
    sendMyScore();
}

void MiniGameScene::sendMyScore() {
    const ScoreUpload::Entry entry{"zintar_q7mk2zewtu90r_puzzle.php", round.boardCode, round.score};
    scoreUpload = add(make<ScoreUpload>(entry, texts, [this] { doneSetSendScore(); }), {.z = kUploadZ});
}

void MiniGameScene::doneSetSendScore() {
    rankBackdrop->setVisible(true);
    rankLayer = add(make<RankLayer>(nullptr, nullptr, this, RankModeBoard), {.z = kTopZ});
    if (round.isNewRecord) resultPanel->stampRecord(round.score);
    // Whole seconds only: 83.9 counts as 83.
    player().countPlayTime(*this, static_cast<int>(round.elapsed));
    player().saveGameData();
    // The buttons come last, so the panel offers no way on before the upload has reported back.
    resultPanel->showButtons();
}

void MiniGameScene::menuReStartCallback() {
    const int price = rules::cubePrice(GameMode::Puzzle, 0);
    // The lock is tested before paying, so a press that comes too early costs nothing.
    if (player().inputLocked || !payForRetry(*this, {740, 80}, price, rules::WhenExactlyFull::KeepPeriod)) return;
    Player::checkAnalystic(0, kPuzzleStartEvent, 0);

    resultPanel->slideOut();
    rankBackdrop->setVisible(false);
    if (rankLayer) rankLayer->removeFromParent();
    if (scoreUpload) scoreUpload->removeFromParent();

    // The hero may have gained a level, and with it a better summon line.
    player().spawnLineStages = rules::spawnLineStagesAt(player().heroLevel);
    // Read after the summon line has been renewed, since the terms are taken from the player.
    terms = rules::puzzleTermsOf(player());
    // Clears the score, the top souls, the changes and both continues. The start items come after
    // it, or their flags would be lost, and before the cells are filled, which depends on the tier
    // 2 start.
    round = {};
    takeStartItems();
    // Going through `placeSoul` also releases the sheets of the last round's souls.
    for (PuzzleCell* cell : cells) placeSoul(*cell, rules::startingSoul(terms, round.isTier2Start, randomBelow));
    menuStartCallback();
    playMusicIfEnabled(kMusic);
}

}  // namespace game
