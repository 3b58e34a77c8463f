// The results of the week that has closed, and its prizes. Its captions are the world map's.
#include "app/net/query.h"
#include "app/screen.h"
#include "rules/text.h"
#include "social/rank_layer.h"
#include "world/world_scene.h"

namespace game {
namespace {

// Horizontal step from one column to the next. At 380 it leaves a gap of 20 between two plates
// that are 360 wide.
constexpr float kColumnPitch = 380;
constexpr Size kPlateSize{360, 300};

/// Returns the amount's label.
Label* addPrize(Node& panel, std::string_view icon, float iconScale, float x) {
    // The icon's bounding box takes in iconScale, so the amount starts 5 past the drawn edge
    // whatever the scale.
    const Node* sprite = panel.add(make<Sprite>(icon), {.at = {x, 170}, .anchor = {0, 0.5}, .scale = iconScale});
    return panel.add(
        berlinLabel("0"),
        {.at = {sprite->boundingBox().right() + 5, 173}, .anchor = {0, 0.5}, .scale = 0.85f, .color = kBlack});
}

// Sets the text first, because the fit is measured on the new number. The 0.85 repeats the scale
// that addPrize gave the label.
void showPrize(Label& label, int amount, float maxWidth) {
    label.setText(std::to_string(amount));
    shrinkToWidth(label, maxWidth, 0.85f);
}

}  // namespace

// Builds the popup with empty columns and only then sends the request, so the answer finds the
// labels it has to fill.
void RankLayer::showWeeklyRank() {
    weeklyPanel = addBlocker(150, kOverlayZ)->add(make<Layer>(), {.scale = 0});
    weeklyPanel->run(ease(Ease::BackOut, scaleTo(0.5f, 1)));
    weeklyPanel->add(make<Sprite>("shiningpng.png"), {.at = kScreenCenter, .scale = 4})
        ->run(forever(rotateBy(10, 360)));
    weeklyPanel->add(make<NinePatch>("base_1.png", Size{760, 540}), {.at = {480, 310}});
    for (const RankSubject about : {RankSubjectSurvival, RankSubjectPuzzle})
        weeklyColumns[about] = addWeeklyColumn(about);
    weeklyPanel->add(textLabel(world->texts["weekly_result"], 50, {.color = Player::getTextColor(4), .outline = 4}),
                     {.at = {480, 585}});
    setWeeklyRank();
}

// Adds one subject's plate, rank line and prizes to the panel and returns the nodes that
// fillWeeklyColumn and doneSetFacebookRank need later.
RankLayer::WeeklyColumn RankLayer::addWeeklyColumn(RankSubject about) {
    // The subject's numeric value serves as the column number: 0 puts the plate at x 290, 1 puts
    // it at 670.
    const float shift = kColumnPitch * static_cast<float>(about);
    const float left = 115 + shift;
    const std::string& title = world->texts[about == RankSubjectSurvival ? "main_slot_2" : "main_slot_3"];
    Node& panel = *weeklyPanel;

    WeeklyColumn column;
    column.plate = panel.add(make<NinePatch>("base_4.png", kPlateSize), {.at = {290 + shift, 370}});
    column.plate->add(textLabel(title, 35, {.outline = 3}), {.at = {kPlateSize.width / 2, kPlateSize.height}, .z = 1});
    column.rankLine = panel.add(textLabel("", 30, {.color = kBlack}), {.at = {left, 202}, .anchor = {0, 0.5}});
    const Node* caption = panel.add(textLabel(world->texts["get_gold"], 30, {.color = kBlack, .maxWidth = 110}),
                                    {.at = {left, 168}, .anchor = {0, 0.5}});
    // The prizes follow the translated caption. With a caption 110 wide in the first column, the
    // gem stands at 230 and the gold at 325, so the gem and its amount share 95; that is why
    // showPrize limits the gems' amount to 54.
    column.gems = addPrize(panel, "gem.png", 0.65f, left + caption->width() + 5);
    column.gold = addPrize(panel, "gold.png", 0.7f, left + caption->width() + 100);
    return column;
}

void RankLayer::setWeeklyRank() {
    httpClient().send({serverUrl("zintar_weekly_rank.php"), Query().fbook().text()},
                      whileOpen([this](const HttpResponsePacket& response) { onRequestWeeklyRank(response); }));
}

void RankLayer::onRequestWeeklyRank(const HttpResponsePacket& response) {
    hideLoading();
    const std::optional<WeeklyResults> results =
        response.succeed ? readWeeklyResults(response.responseData) : std::nullopt;
    // A failed request or an unreadable answer closes the popup without prizes and gives the start
    // menu back to the player.
    if (!results) {
        world->startMenu->setEnabled(true);
        return close();
    }

    bool wasRewarded = false;
    for (const RankSubject about : {RankSubjectSurvival, RankSubjectPuzzle}) {
        const WeeklySection& section = (*results)[about];
        // A subject without ranked players keeps its empty rank line and its two zeros, and pays
        // nothing.
        if (section.ranking.total == 0) continue;
        fillWeeklyColumn(about, section);
        player().addGems(section.gems);
        player().addGold(section.gold);
        wasRewarded |= section.gems > 0 || section.gold > 0;
    }
    // Both subjects are paid before the one save, which is skipped if neither brought a prize.
    if (wasRewarded) player().saveGameData();
    addWeeklyConfirmButton(wasRewarded);
}

void RankLayer::fillWeeklyColumn(RankSubject about, const WeeklySection& section) {
    const WeeklyColumn& column = weeklyColumns[about];
    const Ranking& ranking = section.ranking;
    column.rankLine->setText(
        formatted("%s : %s/%d", world->texts["my_rank"], rules::ordinalText(ranking.rank), ranking.total));
    // The line starts 5 inside the plate, so 350 keeps the same margin on the right.
    shrinkToWidth(*column.rankLine, 350);
    showPrize(*column.gems, section.gems, 54);
    showPrize(*column.gold, section.gold, 110);
    doneSetFacebookRank(ranking.rows, about);
}

void RankLayer::doneSetFacebookRank(const std::vector<RankedPlayer>& rows, RankSubject about) {
    fillList(*weeklyColumns[about].plate->add(listView(270), {.at = {0, 10}}), rows, about, RowStyle::Weekly);
}

void RankLayer::addWeeklyConfirmButton(bool wasRewarded) {
    // The flag is captured by value because the button outlives this call. While notificationCount
    // is not 0, a tap on it has no effect.
    const auto confirm = [this, wasRewarded] {
        if (player().notificationCount == 0) world->menuGetRewardCallback(wasRewarded);
    };
    weeklyPanel->add(make<Menu>())
        ->add(captionButton("hero_button.png", world->texts["confirm"], 36, {.outline = 3}, unlessLocked(confirm)),
              {.at = {480, 100}});
}

}  // namespace game
