// The week of daily rewards. The panel only shows them: paying is the server's business.
#include "app/net/query.h"
#include "rules/world_map.h"
#include "world/world_replies.h"
#include "world/world_scene.h"

namespace game {
namespace {

using rules::RewardWeek;

// The scale belongs to the picture, so that icons from differently sized images can be matched in
// a cell.
struct Icon {
    const char* picture;
    float scale;
};

Icon iconOf(int type) {
    switch (type) {
        case 0: return {"ticket.png", 1.4f};
        case 1: return {"cube.png", 1.1f};
        case 2: return {"gold.png", 1.4f};
        // Any type other than 0, 1 and 2 shows a gem, including one this table does not know.
        default: return {"gem.png", 1.2f};
    }
}

// The day counts from 0 within the week, as week.today does. Days before today are greyed, and
// today's gets a turning glow and a beating icon.
Ref<Node> dayCell(DailyReward reward, int day, RewardWeek week) {
    const Color tint = day < week.today ? Color{166, 166, 166} : kWhite;
    const auto [picture, scale] = iconOf(reward.type);
    auto cell = make<NinePatch>("base_4.png", Size{120, 120});
    const Point middle = cell->size().center();
    auto* icon = cell->add(make<Sprite>(picture), {.at = middle, .scale = scale, .z = 1, .color = tint});
    // The label counts on across weeks: with a firstDay of 8, day 2 reads 10day.
    cell->add(berlinBlackLabel(formatted("%dday", week.firstDay + day)),
              {.at = {10, 115}, .anchor = {0, 1}, .scale = 0.4f, .z = 2, .color = tint});
    shrinkToWidth(*cell->add(berlinBlackLabel(formatted("x%d", reward.amount)),
                             {.at = {112, 8}, .anchor = {1, 0}, .z = 2, .color = tint}),
                  104, 0.5f);
    if (day == week.today) {
        cell->add(make<Sprite>("shiningpng.png"), {.at = middle, .scale = 0.3f})->run(forever(rotateBy(8, 360)));
        // scaleTo sets an absolute size, so the beat is worked out from the icon's own scale: a
        // ticket swings between 1.4 and 1.47.
        icon->run(forever(sequence(scaleTo(0.5f, 1.05f * scale), scaleTo(0.5f, scale))));
    }
    return cell;
}

}  // namespace

void WorldScene::requestDailyReward() {
    requestBehindBlocker(serverUrl("zintar_daily_reward.php", Query().fbook()),
                         [this](const HttpResponsePacket& response) { onRequestDailyRewardCompleted(response); });
}

void WorldScene::onRequestDailyRewardCompleted(const HttpResponsePacket& response) {
    // A failed request, an unreadable answer or a day of 0 or less shows no panel and no message.
    if (!response.succeed) return;
    const std::optional<DailyOffer> offer = readDailyOffer(response.responseData);
    if (!offer || offer->day <= 0) return;

    // Everything else hangs below this blocker, so removing it closes the whole panel.
    auto* shade = add(make<TouchBlocker>(150), {.z = kBlockerZ});
    auto* panel = shade->add(make<Layer>(), {.scale = 0});
    panel->run(ease(Ease::BackOut, scaleTo(0.5f, 1)));
    auto* board = panel->add(make<NinePatch>("base_1.png", Size{910, 290}), {.at = {480, 310}});
    for (int day = 0; day < RewardWeek::kDays; ++day) {
        // The pitch of 125 leaves 5 between cells 120 wide: day 0 is centred at 80, day 1 at 205,
        // day 2 at 330.
        board->add(dayCell(offer->rewards[day], day, rules::rewardWeekOf(offer->day)), {.at = {80 + 125 * day, 195}});
    }
    panel->add(textLabel(texts["daily_result"], 50, {.color = Player::getTextColor(2), .outline = 4}),
               {.at = {480, 455}});
    const auto confirm = [this, shade] { menuDailyRewardCallback(*shade); };
    panel->add(make<Menu>())
        ->add(captionButton("hero_button.png", texts["confirm"], 36, {.outline = 3}, confirm), {.at = {480, 230}});
}

// The panel goes before the request is sent, so closing it does not wait for the server. The
// answer is ignored because nothing on screen depends on it.
void WorldScene::menuDailyRewardCallback(Node& panel) {
    panel.removeFromParent();
    const auto onRequestSetRewardCompleted = [](const HttpResponsePacket&) {};
    requestBehindBlocker(serverUrl("zintar_set_reward.php", Query().fbook().nation()), onRequestSetRewardCompleted);
}

}  // namespace game
