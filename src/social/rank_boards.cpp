// The friend, local and world boards: their requests, their rows and the player's own standing.
#include "app/net/async_http_request.h"
#include "app/net/query.h"
#include "app/screen.h"
#include "app/ui/rank_widgets.h"
#include "bridge/activity.h"
#include "rules/text.h"
#include "social/rank_layer.h"

namespace game {
namespace {

constexpr Color kRestingTab{100, 100, 100};
constexpr float kGaugeWidth = 330;

// Anchored at the middle of its left edge, so a longer score grows to the right of `at`.
void addScore(Node& parent, std::string_view text, Point at, float scale, float maxWidth) {
    shrinkToWidth(*parent.add(berlinLabel(text), {.at = at, .anchor = {0, 0.5}}), maxWidth, scale);
}

}  // namespace

// `None` falls through to the local board, which is therefore what opens when no tab has been
// chosen yet.
void RankLayer::showBoard(RankTab tab) {
    switch (tab) {
        case RankTab::Friends: return menuRankFriendsCallback();
        case RankTab::None:
        case RankTab::Local: return menuRankLocalCallback();
        case RankTab::World: return menuRankWorldCallback();
    }
}

// Each child of `boardTabs` must carry its `RankTab` value as its tag and own a child tagged
// `kCaptionTag`. The tabs are made visible again here because the gift inbox hides them.
void RankLayer::selectTab(RankTab tab) {
    currentTab = tab;
    boardTabs->setVisible(true);
    for (const Ref<Node>& each : boardTabs->children()) {
        const bool isCurrent = each->tag() == static_cast<int>(tab);
        each->setColor(isCurrent ? kWhite : kRestingTab);
        each->child(kCaptionTag)->setColor(isCurrent ? kBlack : kWhite);
    }
    // This has to run before the new board asks for anything: the friend ranking is sent through
    // this same client, and clearing the queue later could drop it.
    httpClient().removeQueue();  // The pictures of the board before.
}

void RankLayer::menuRankLocalCallback() {
    selectTab(RankTab::Local);
    requestBoard(subject == RankSubjectSurvival ? "zintar_rank_local3.php" : "zintar_puzzle_local3.php");
}

void RankLayer::menuRankWorldCallback() {
    selectTab(RankTab::World);
    requestBoard(subject == RankSubjectSurvival ? "zintar_rank_world3.php" : "zintar_puzzle_world3.php");
}

void RankLayer::requestBoard(std::string_view script) {
    showLoading();
    requests().addGetTask(
        serverUrl(script, Query().fbook()), this,
        whileOpen([this](const HttpResponsePacket& response) { onRequestWorldScoreCompleted(response); }));
}

// A failed reply only takes the loading sign away. The friend ranking and the gift list show the
// failure popup instead.
void RankLayer::onRequestWorldScoreCompleted(const HttpResponsePacket& response) {
    hideLoading();
    if (response.succeed) showRanking(readBoard(response.responseData), RowStyle::WithFlag);
}

// The player's own card goes first because it moves the bottom of the list, and `fillList` then
// scrolls the finished rows to the top.
void RankLayer::showRanking(const Ranking& ranking, RowStyle style) {
    addOwnStanding(ranking, style);
    fillList(*boardView, ranking.rows, subject, style);
}

// Friends

void RankLayer::menuRankFriendsCallback() {
    selectTab(RankTab::Friends);
    player().loggedIn ? getFacebookFriendData() : showLoginPrompt();
}

// The prompt's text stands on y = 340 and the button hangs from y = 295, which leaves the gap
// between them for the pointer at 310.
void RankLayer::showLoginPrompt() {
    emptyBoard();
    content->add(textLabel(texts["need_facebook"], 27, {.wrapWidth = 320, .maxHeight = 180}),
                 {.at = {480, 340}, .anchor = {0.5, 0}});
    const auto button = imageButton("facebook_btn.png", unlessLocked([this] { menuFacebookLoginCallback(); }));
    setPressedScale(*button, kGentlePress);
    content->add(make<Menu>())->add(button, {.at = {480, 295}, .anchor = {0.5, 1}});
    content->add(hoppingPointer(5), {.at = {480, 310}});
}

// The flag is raised before the platform is asked, because `doneSetFriendData` drops any answer
// that finds it down.
void RankLayer::getFacebookFriendData() {
    showLoading();
    friendListPending = true;
    activity().facebookFriendDataJni();
}

// The text is moved into the delayed call, which needs its own copy because the parameter is gone
// by the time it runs.
void RankLayer::setFriendData(std::string friends) {
    after(kAnswerDelay, [this, friends = std::move(friends)] { doneSetFriendData(friends); });
}

void RankLayer::doneSetFriendData(const std::string& text) {
    // Taking the flag down in the same step lets one request accept one answer; a repeated or
    // unasked one is ignored.
    if (!std::exchange(friendListPending, false)) return;
    // Exactly one character stands for failure. An empty text does not, and goes on to
    // `readFriendList` with the player's own id and name.
    const bool hasFailed = text.size() == 1;
    if (hasFailed) return hideLoading();
    setFriendRank(readFriendList(text, player().facebookId, player().playerName));
}

// The request carries just the ids. The whole friend list is copied into the callback, since
// `readFriendBoard` needs it together with the reply, long after this call has returned.
void RankLayer::setFriendRank(const FriendList& friends) {
    const Query body = Query().add("target", subject).add("fbook", player().facebookId).add("info", friends.ids);
    httpClient().send(
        {serverUrl("zintar_friend_rank3.php"), body.text()},
        whileOpen([this, friends](const HttpResponsePacket& response) { onRequestFriendRank(response, friends); }));
}

void RankLayer::onRequestFriendRank(const HttpResponsePacket& response, const FriendList& friends) {
    hideLoading();
    if (!response.succeed) return showFailedPopup();
    showRanking(readFriendBoard(response.responseData, friends), RowStyle::Friend);
}

// Rows

std::string RankLayer::scoreText(int score, RankSubject about) {
    return about == RankSubjectSurvival ? rules::survivalTimeText(score) : std::to_string(score);
}

// Ranks are simply positions, the first row being 1, so `rows` must already be in ranking order
// and equal scores still get different numbers. `about` is passed in rather than taken from
// `subject`, so a list can show another kind of score.
void RankLayer::fillList(ScrollView& view, const std::vector<RankedPlayer>& rows, RankSubject about, RowStyle style) {
    const int rowCount = static_cast<int>(rows.size());
    for (int row = 0; row < rowCount; ++row) {
        view.content()->add(rankRow(rows[row], row + 1, about, style),
                            {.at = {kPanelWidth / 2, rankRowY(row, rowCount)}});
    }
    view.setContentSize({kPanelWidth, kRankRowHeight * static_cast<float>(rowCount)});
    view.scrollToTop();
}

// Positions inside a row are measured from its centre, hence the negative x of everything on the
// left.
Ref<Menu> RankLayer::rankRow(const RankedPlayer& ranked, int rank, RankSubject about, RowStyle style) {
    auto row = make<Menu>();
    // The picture is shown for each player, but for a game account it cannot be pressed, so no
    // info popup opens from it.
    row->add(pictureButton(rankAvatar(ranked.id), ranked, about), {.at = {-92, 0}})
        ->setEnabled(!isGameAccount(ranked.id));
    Node& mark = *row->add(rankMark(rank), {.at = {-154, 0}});
    shrinkToWidth(mark, 44, mark.scale());

    const std::string score = scoreText(ranked.score, about);
    constexpr Point kScoreAt{-42, -16};
    switch (style) {
        case RowStyle::WithFlag:
            row->add(nationFlag(ranked.nation), {.at = {-23, 27}});
            row->add(rankName(ranked.name, 160), {.at = {5, 26}});
            addScore(*row, score, kScoreAt, 1.1f, 210);
            break;
        // Name and score get less width than in the other styles, to leave room for the send
        // button at x = 142. The player's own row has no such button.
        case RowStyle::Friend:
            row->add(rankName(ranked.name, 145), {.at = {-40, 26}});
            addScore(*row, score, kScoreAt, about == RankSubjectSurvival ? 0.75f : 1, 148);
            if (ranked.id != player().facebookId) row->add(sendButton(ranked), {.at = {142, 0}, .scale = 1.1f});
            break;
        case RowStyle::Weekly:
            row->add(rankName(ranked.name, 160), {.at = {-40, 26}});
            addScore(*row, score, kScoreAt, 1, 210);
            break;
    }
    return row;
}

void RankLayer::addOwnStanding(const Ranking& ranking, RowStyle style) {
    // Without an entry of their own, or with a rank below 1, the player gets no card and the list
    // keeps its bottom where it was.
    if (!ranking.own || ranking.rank < 1) return;
    const RankedPlayer& own = *ranking.own;
    const bool hasFlag = style == RowStyle::WithFlag;
    Node& card =
        *content->add(make<StandingGauge>(ranking.rank, ranking.total, kGaugeWidth, hasFlag ? 280 : 320))->card;
    setListBottom(StandingGauge::kTop);  // The card covers no row, and the last comes out above it.
    if (hasFlag) {
        card.add(nationFlag(own.nation), {.at = {67, 110}});
        card.add(rankName(own.name, 160, StandingGauge::kCardScale), {.at = {98, 109}});
    } else {
        // With no flag the name takes over its place: it starts at 48 instead of 98 and may be 210
        // wide instead of 160, so both styles end at x = 258 on the card.
        card.setX(card.x() + 40);
        card.add(rankName(own.name, 210, StandingGauge::kCardScale), {.at = {48, 109}});
    }
    addScore(card, scoreText(own.score, subject), {48, 69}, 1.1f, 205);
    card.add(make<Menu>())->add(pictureButton(ownAvatar(), own, subject), {.at = {-2, 85}});
}

// The picture is read from the avatar when the button is pressed, not when the row is built, so
// the popup gets whatever the avatar shows by then. The captured `Ref` keeps the sprite alive
// until that moment.
Ref<Button> RankLayer::pictureButton(const Ref<Sprite>& avatar, const RankedPlayer& ranked, RankSubject about) {
    const auto showInfo = [this, avatar, ranked, about] {
        if (about == RankSubjectSurvival) {
            menuInfoCallback(ranked, avatar->picture());
        } else {
            menuPuzzleInfoCallback(ranked, avatar->picture());
        }
    };
    return make<Button>(framedAvatar(avatar), nullptr, Button::Callback(unlessLocked(showInfo)));
}

}  // namespace game
