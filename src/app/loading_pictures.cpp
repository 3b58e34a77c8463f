// What the loading screen loads for each main scene.
#include "app/loading_scene.h"

#include "app/player.h"
#include "rules/maps.h"

namespace game {
namespace {

using Files = std::vector<std::string>;

// Takes the first list by value, so that a chain of sums extends temporaries. The order is kept
// and duplicates stay.
Files operator+(Files first, const Files& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The part that battles and survival runs share. Only the hero's sheet varies, with the current
// player's hero.
Files fieldPictures() {
    return {formatted("%s.png", rules::heroSheetName(player().heroKind())),
            "shadow-hd.png",
            "red_bar.png",
            "poison.png",
            "coin.png",
            "target.png",
            "neffect_1.png",
            "sign_1.png",
            "ui_play_1.png",
            "ui_play_2.png",
            "souls.png",
            "souls2.png"};
}

Files battlePictures(rules::Stage stage) {
    const rules::MapLayout& map = rules::mapOf(stage);
    Files files = fieldPictures() + Files{"upgrade_1.png", "upgrade_2.png",  "skill_hero.png",
                                          "item_0.png",    "item_equip.png", map.picture()};
    // Gate stages do without the land's body and first act sheets. For land 3 the names are
    // map_3_body.png and map_3_act1.png.
    if (!stage.isGate())
        files = files + Files{formatted("map_%d_body.png", map.land), formatted("map_%d_act1.png", map.land)};
    if (stage.isStory()) files.push_back(formatted("map_%d_act2.png", map.land));
    return files;
}

Files survivalPictures() {
    // Maps count from 0 and their files from 1, so map 0 is map_sur_1.jpg.
    const std::string map = formatted("map_sur_%d.jpg", rules::survivalMapOf(player().gameMode) + 1);
    return fieldPictures() + Files{"upgrade_2.png", "skill_hero.png", "item_1.png", "item_equip.png", map};
}

Files shopPictures() {
    Files files = {"coin.png",       "back_sujung_day.jpg", "heros.png",  "ui_play_1.png", "ui_play_2.png",
                   "upgrade_1.png",  "upgrade_2.png",       "sign_1.png", "souls.png",     "souls2.png",
                   "skill_hero.png", "item_0.png",          "item_1.png", "item_2.png",    "item_equip.png"};
    // Rings are numbered from 0, so the last file is one below the grade count.
    for (int ring = 0; ring < rules::kAuraGradeCount; ++ring) files.push_back(formatted("circle_%d.png", ring));
    return files;
}

}  // namespace

// The loading scene counts finished pictures against the length of this list, so a file that is
// named twice is asked for and counted twice. Battle and survival lists follow the player's state
// at the time of the call: stage, game mode and hero must be set before.
std::vector<std::string> picturesFor(LoadingTarget target) {
    switch (target) {
        case LoadingTarget::Battle: return battlePictures(player().playedStage());
        case LoadingTarget::Survival: return survivalPictures();
        // The tutorial takes the pictures of the very first stage, whatever stage the player has
        // reached.
        case LoadingTarget::Tutorial: return battlePictures({0, 0});
        case LoadingTarget::Shop: return shopPictures();
        case LoadingTarget::WorldTitle:
        case LoadingTarget::WorldMap:
            return {"upgrade_1.png", "select_1.png", "main_1.png", "main_2.png", "skill_hero.png", "ui_play_2.png"};
        case LoadingTarget::Puzzle:
            return {"souls.png", "souls2.png", "sign_1.png", "mini_game.png", "ui_play_2.png", "item_2.png"};
    }
    // Reached only by a value outside the cases above. The loading scene moves on after a counted
    // picture, so it would have nothing to count with an empty list.
    return {};
}

}  // namespace game
