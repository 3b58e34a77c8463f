// The ways into the ranking pop-up, and the side panel that ranks the endless gate.
#include "app/net/query.h"
#include "app/ui/rank_widgets.h"
#include "social/rank_layer.h"
#include "world/world_replies.h"
#include "world/world_scene.h"

namespace game {
namespace {

// The panel's centre is at x = 510 on its layer. Slid in, it stands at 800 and covers 650 to 950
// of the 960 wide screen; slid out, its left edge is at 1050, out of sight.
constexpr Point kSlidIn{290, 0};
constexpr Point kSlidOut{690, 0};
constexpr float kPanelWidth = 300;
/// The player's own standing lies over the list's end, so the list ends with that much room for scrolling past it.
constexpr int kRowsUnderStanding = 1;

// The number starts 80 to the right of the word and is shrunk to fit 78, so that a long one stays
// inside its row.
void addGate(Node& parent, int gate, Point at) {
    parent.add(berlinLabel("Gate-"), {.at = at, .anchor = {0, 0.5}})->setScale(0.56f, 0.64f);
    shrinkToWidth(*parent.add(berlinLabel(formatted("%d", gate)), {.at = at + Point{80, 2}, .anchor = {0, 0.5}}), 78,
                  0.8f);
}

// Places are measured from the middle of the row, which showBestScoreWindow's list centres in the
// panel. The avatar's z of -1 puts it beneath the other parts.
Ref<Node> recordRow(const GateRecord& record, int rank) {
    auto row = make<Node>();
    row->add(rankMark(rank), {.at = {-122, 0}});
    row->add(rankAvatar(record.id), {.at = {-62, 0}, .z = -1});
    row->add(nationFlag(record.nation), {.at = {7, 27}});
    row->add(rankName(record.name, 100), {.at = {35, 26}});
    addGate(*row, record.gate, {-15, -16});
    return row;
}

Ref<Node> ownStanding(const GateRanking& ranking) {
    auto gauge = make<StandingGauge>(ranking.rank, ranking.total, 270.0f, 270.0f);
    gauge->card->add(ownAvatar(), {.at = {-2, 85}});
    gauge->card->add(nationFlag(ranking.own.nation), {.at = {67, 110}});
    gauge->card->add(rankName(ranking.own.name, 160, StandingGauge::kCardScale), {.at = {98, 109}});
    addGate(*gauge->card, ranking.own.gate, {45, 69});
    return gauge;
}

}  // namespace

void WorldScene::menuRankCallback() {
    playClick();
    // showWeeklyRank takes a hidden title as a sign that the player has left it.
    titleLayer->setVisible(false);
    add(make<RankLayer>(this, nullptr, nullptr, RankModeBoard), {.z = kWindowZ});
}

// Starts the log-in at once, without waiting for a touch on the pop-up.
void WorldScene::openLogin() {
    add(make<RankLayer>(this, nullptr, nullptr, RankModeLogin), {.z = kWindowZ})->menuFacebookLoginCallback();
}

/// A player who has left the title before a slow server got this far finds the results at the next start.
void WorldScene::showWeeklyRank() {
    if (!titleLayer->isVisible() || rankScene) return;
    // Cleared only past the check above, so results that could not be shown stay pending.
    player().weeklyRankPending = false;
    // Off until menuGetRewardCallback turns it on again.
    startMenu->setEnabled(false);
    add(make<RankLayer>(this, nullptr, nullptr, RankModeWeekly), {.z = kWindowZ})->showWeeklyRank();
}

void WorldScene::menuGetRewardCallback(bool wasRewarded) {
    startMenu->setEnabled(true);
    if (rankScene) rankScene->menuBackCallback();
    if (wasRewarded) showMessage("reward_msg1");
}

/// The panel is built, and its list asked for, when it is first needed.
void WorldScene::slideGateRanking(bool in) {
    if (in && !gateRanking) showBestScoreWindow();
    // Sliding out a panel that was never built does nothing.
    if (!gateRanking) return;
    // A change of direction halfway then starts from where the panel is, with no older move
    // pulling against it.
    gateRanking->stopAllActions();
    gateRanking->run(moveTo(0.3f, in ? kSlidIn : kSlidOut));
}

// Builds the panel out of sight and empty; the rows come with the reply. Call it only while
// gateRanking is null, as slideGateRanking does.
void WorldScene::showBestScoreWindow() {
    gateRanking = add(make<Layer>(), {.at = kSlidOut, .z = kGateRankingZ});
    auto* panel = gateRanking->add(make<NinePatch>("base_4.png", Size{kPanelWidth, 481}), {.at = {510, 280}});
    for (const float y : {69, 450})
        panel->add(make<ColorLayer>(kWhite, kOpaque, Size{kPanelWidth - 12, 3}), {.at = {6, y}});
    gateRankingView =
        panel->add(make<ScrollView>(Size{kPanelWidth, 381}, ScrollView::Direction::Vertical), {.at = {0, 70}});
    request(serverUrl("zintar_rank_gate.php", Query().fbook()),
            [this](const HttpResponsePacket& response) { onRequestWorldScoreCompleted(response); });
}

void WorldScene::onRequestWorldScoreCompleted(const HttpResponsePacket& response) {
    if (!response.succeed) return;
    const std::optional<GateRanking> ranking = readGateRanking(response.responseData);
    // On a failed or unreadable reply, or a total of zero, the panel stays empty, without even the
    // player's own standing.
    if (!ranking || ranking->total <= 0) return;

    const int rowCount = static_cast<int>(ranking->best.size());
    for (int row = 0; row < rowCount; ++row) {
        // Rows count from zero but ranks from one.
        gateRankingView->content()->add(recordRow(ranking->best[row], row + 1),
                                        {.at = {kPanelWidth / 2, rankRowY(row, rowCount, kRowsUnderStanding)}});
    }
    // One row more than there are records: 50 records make room for 51. The size must be set
    // before scrollToTop, which depends on it.
    gateRankingView->setContentSize({kPanelWidth, kRankRowHeight * static_cast<float>(rowCount + kRowsUnderStanding)});
    gateRankingView->scrollToTop();
    // Added to the panel's layer and not to the scrolling content, so it stays put while the list
    // moves.
    gateRanking->add(ownStanding(*ranking), {.at = {60, 15}});
}

}  // namespace game
