// The scripts of all stories. Line numbers are those of the stories' sources in content/stories.
#include "world/scenario_scene.h"
#include "world/story_steps.h"

namespace game {
namespace {

using namespace story;
using enum Actor;

// Pictures that at least two stories use. Those of a single story stand as literals in its script.
constexpr const char* kCityByDay = "back_sujung_day.jpg";
constexpr const char* kCityByNight = "back_sujung_night.jpg";
constexpr const char* kCityInFlames = "back_sujung_attacked.jpg";
constexpr const char* kWorkshop = "back_totos.jpg";
constexpr const char* kForest = "back_forest.jpg";

// These names serve both as a script's first music, which build starts, and in the music steps
// that change the tune on the way.
constexpr const char* kOpeningTune = "snd_map_bonus.mp3";
constexpr const char* kMerryTune = "snd_map_shop.mp3";
constexpr const char* kSunnyTune = "snd_map_1.mp3";
constexpr const char* kQuietTune = "snd_map_3.mp3";
constexpr const char* kMarshTune = "snd_map_5.mp3";
constexpr const char* kDangerTune = "snd_map_6.mp3";
constexpr const char* kMysteryTune = "snd_map_8.mp3";
constexpr const char* kBossTune = "snd_map_boss.mp3";
constexpr const char* kTitleTune = "snd_map_title.mp3";

constexpr const char* kBang = "snd_atk_101.mp3";
constexpr const char* kBlast = "snd_atk_102.mp3";
constexpr const char* kFireBreath = "snd_atk_46.mp3";
constexpr const char* kStarfall = "snd_zintarattack.mp3";
constexpr const char* kBlow = "snd_enemyattack.mp3";
constexpr const char* kKnock = "snd_move_down.mp3";
constexpr const char* kSpell = "snd_upgrade_special.mp3";
constexpr const char* kAlarm = "snd_warning.mp3";

StoryCue firstMix(const char* picture) {
    return {0, {sound(kSpell), holdForWhite(3)}, {whiteFlash(), still(picture)}};
}

}  // namespace

// The scenario is the index here and must lie between 0 and 16. Controller names run one ahead of
// it: scenario 3 is scene4Controller. The last entry, 16, is scene12_1Controller.
StoryScript ScenarioScene::scriptOf(ScenarioIndex scenario) {
    // The array has kStoryCount entries whatever is listed, so raising that number without adding
    // a controller leaves a null pointer at the end.
    static constexpr StoryScript (*kControllers[kStoryCount])() = {
        scene1Controller,  scene2Controller,    scene3Controller,  scene4Controller,  scene5Controller,
        scene6Controller,  scene7Controller,    scene8Controller,  scene9Controller,  scene10Controller,
        scene11Controller, scene12Controller,   scene13Controller, scene14Controller, scene15Controller,
        scene16Controller, scene12_1Controller,
    };
    return kControllers[scenario]();
}

// clang-format off

// Pandarin's opening
StoryScript ScenarioScene::scene1Controller() {
    // A row gives the line, its steps in playing order and, for a held line, the replay. Lines
    // count from 0, and currentCue takes the first row that matches, so two rows for one line
    // would lose the second. Lines without a row, such as 1 to 8 here, just show their words and
    // wait for a tap.
    return {"txtdata0", "back_volcano.jpg", kOpeningTune, {
        {0,  {inset("scene1_1.jpg")}},
        {9,  {removeInset(), inset("scene1_2.jpg")}},
        {13, {sound(kBlast), music(kDangerTune), removeInset(), shake(10)}},
        {20, {scatter(Right, Tiles::Vanish, 0)}},
        {21, {teleportSound(0), inset("scene1_3.jpg"), scatter(Right, Tiles::Appear, 1)}},
        {26, {scatter(Right, Tiles::Vanish, 1, 0.5f)}},
        {27, {removeInset(), settle(Right)}},
        {33, {music(kOpeningTune), inset("scene1_4.jpg")}},
    }};
}

// Robin's opening
StoryScript ScenarioScene::scene2Controller() {
    return {"txtdata1", "scene3_1.jpg", kOpeningTune, {
        {9,  {shake(1)}},
        {11, {sound(kBang), music(kDangerTune), shake(10)}},
        {16, {inset("scene3_2.jpg")}},
        {18, {sound(kBlow), redFlash(3)}},
        {24, {sound(kBlast), advanceOnRed(4, Swell::Stuttering)}},
        {25, {music(kMysteryTune), inset("scene3_3.jpg")}},
    }};
}

// Toto's opening
StoryScript ScenarioScene::scene3Controller() {
    // In row 24 the second pair of braces is the replay. The flash and the new inset belong there,
    // as in the first list they would start before the held words.
    return {"txtdata2", kWorkshop, kOpeningTune, {
        {3,  {inset("scene2_1.jpg")}},
        {11, {shake(1)}},
        {13, {sound(kBang), music(kMysteryTune), removeInset(), shake(10)}},
        {18, {inset(kCityByDay)}},
        {24, {sound(kSpell), holdForWhite(2.5f)}, {whiteFlash(), inset("scene2_2.jpg")}},
    }};
}

// The three meet
StoryScript ScenarioScene::scene4Controller() {
    return {"txtdata3", kCityByDay, kMerryTune, {
        {13, {music(kMysteryTune)}},
        {15, {whiteFlash(), inset("scene4.jpg")}},
        {24, {sceneChange(kCityByDay)}, {music(kMerryTune)}},
    }};
}

// Pandarin's anger
StoryScript ScenarioScene::scene5Controller() {
    return {"txtdata4", kForest, kMysteryTune, {
        {0,  {tremble(Right, {4, 0}), fadeAway(Right, 1.5f, 1)}},
        {1,  {settle(Right)}},
        {4,  {redFlash(2)}},
        {5,  {sound(kBlow), advanceOnRed(3)}},
        {6,  {sound(kBlast), music(kDangerTune), inset("scene5_1.jpg"), shake(10)}},
        {12, {removeInset()}},
        {17, {sceneChange("back_pandas.jpg")}, {music(kQuietTune)}},
        {24, {sound(kKnock), whiteFlash()}},
        {32, {still("scene5_2.jpg")}},
        {38, {sound(kKnock), whiteFlash()}},
        {46, {still(kCityByDay)}},
    }};
}

// Two children
StoryScript ScenarioScene::scene6Controller() {
    return {"txtdata5", kCityByDay, kQuietTune, {
        {8,  {sceneChange("scene6_1.jpg")}, {music(kSunnyTune)}},
        {19, {still("scene6_2.jpg")}},
        {42, {sceneChange(kCityByNight)}, {music(kQuietTune)}},
    }};
}

// Soup for a prisoner
StoryScript ScenarioScene::scene7Controller() {
    // Rows 8 and 30 have no replay: tune, picture and words all change at the tap.
    return {"txtdata6", kForest, kBossTune, {
        {0,  {tremble(Right, {4, 0}), fadeAway(Right, 1.5f, 1)}},
        {1,  {settle(Right)}},
        {8,  {music(kMerryTune), still("scene7_1.jpg")}},
        {30, {music(kSunnyTune), still("scene7_2.jpg")}},
    }};
}

// The night of the Hollow
StoryScript ScenarioScene::scene8Controller() {
    // Steps run in the order written, so settle comes before a new motion of the same target, as
    // in rows 30 and 31 and in the replay of 27; the other way round it would act on the motion
    // just begun. What row 27 starts in its replay, the storm and the trembling background, lasts
    // until the replay of row 32 removes the prop and settles the background.
    return {"txtdata7", "scene8_1.jpg", kBossTune, {
        {5,  {sound(kStarfall), redHit(), sideShake(Left)}},
        {6,  {settle(Left)}},
        {20, {quake(1, 3)}},
        {24, {sound(kBang), shake(1)}},
        {25, {sound(kStarfall), whiteFlash()}},
        {26, {settle(Background), quake(2, 5)}},
        {27, {sound(kSpell), holdForWhite(3, Swell::Stuttering)},
             {sound(kBlast), sparkStorm(), still("scene8_2.jpg"), settle(Background), tremble(Background, {0, 10})}},
        {28, {tremble(Left, {6, 0})}},
        {29, {fadeAway(Left, 2)}},
        {30, {settle(Left), tremble(Left, {6, 0}), fadeAway(Left, 2)}},
        {31, {settle(Left), tremble(Left, {6, 0}), fadeAway(Left, 2)}},
        {32, {holdForWhite(4)},
             {removeProp(), settle(Background), settle(Left), silence(), still(kCityByNight), inset("scene8_3.jpg")}},
        {34, {ghost(Left)}},
        {39, {fadeAway(Left, 2), stardust()}},
        {40, {settle(Left)}},
        {43, {dissolveInset()}, {music(kQuietTune)}},
    }};
}

// The thief of the shard
StoryScript ScenarioScene::scene9Controller() {
    return {"txtdata8", kCityByDay, kQuietTune, {
        {5,  {sound(kAlarm), silence(), redPulse()}},
        {6,  {music(kMysteryTune), removeInset(), inset("scene9_1.jpg")}},
        {32, {teleportSound(0), beamOut(Right, 0.5f)}},
        {33, {sceneChange(kCityByDay)}, {music(kQuietTune), settle(Right)}},
    }};
}

// The dragon in the ice
StoryScript ScenarioScene::scene10Controller() {
    // Every beam or flicker of an actor is settled in the very next row: 8 by 9, 13 by 14, 24 by
    // 25, 25 by 26 and 42 by 43. Row 25 does both jobs, settling Left while Right begins.
    // Inserting a line into the story means moving both rows of a pair.
    return {"txtdata9", "scene10_1.jpg", kMysteryTune, {
        {8,  {teleportSound(0.5f), beamIn(Right)}},
        {9,  {settle(Right)}},
        {13, {flicker(Left)}},
        {14, {settle(Left)}},
        {24, {flicker(Left)}},
        {25, {settle(Left), flicker(Right)}},
        {26, {settle(Right)}},
        {28, {sound(kSpell), holdForWhite(3)}, {music(kMerryTune), whiteFlash(), inset("scene10_2.jpg")}},
        {42, {teleportSound(1), beamOut(Right, 1)}},
        {43, {settle(Right)}},
    }};
}

// The lantern
StoryScript ScenarioScene::scene11Controller() {
    // The scene change in row 4 has no replay, so the quiet tune plays on in the workshop until
    // row 18 replaces it.
    return {"txtdata10", kCityByDay, kQuietTune, {
        {4,  {sceneChange(kWorkshop)}},
        {9,  {sound(kBang), whiteFlash(), shake(10)}},
        {18, {music(kSunnyTune), inset("scene11.jpg")}},
    }};
}

// The parley
StoryScript ScenarioScene::scene12Controller() {
    // After the silence in the replay of row 23 there is no music until row 27. Rows 34 to 36 each
    // settle the actor that the row before beamed out and then beam one out again, so they must
    // stay in this order. The last beamOut, in row 36, has no settle after it.
    return {"txtdata11", kCityByDay, kQuietTune, {
        {11, {music(kMysteryTune), inset("scene12_1.jpg")}},
        {23, {sound(kSpell), holdForWhite(3)}, {silence(), sound(kBang), whiteFlash(), removeInset(), shake(10)}},
        {27, {music(kBossTune), inset("scene12_2.jpg")}},
        {33, {teleportSound(1), beamOut(Right, 1)}},
        {34, {teleportSound(0.5f), sound(kFireBreath), settle(Right), beamOut(Right, 0.5f)}},
        {35, {teleportSound(0.5f), settle(Right), beamOut(Left, 0.5f)}},
        {36, {teleportSound(0.5f), settle(Left), beamOut(Right, 0.5f)}},
        {37, {removeInset()}},
    }};
}

// The citadel comes
StoryScript ScenarioScene::scene13Controller() {
    // Row 5 stops the music one line ahead of the alarm, and row 7 brings in the boss tune
    // together with the burning city. In row 30 Left is settled before it is beamed in, since row
    // 29 has just beamed it out and faded it.
    return {"txtdata12", kCityByDay, kMerryTune, {
        {5,  {silence()}},
        {6,  {sound(kAlarm), redPulse()}},
        {7,  {music(kBossTune), removeInset(), redFlash(3), still(kCityInFlames)}},
        {21, {teleportSound(0), materialize(Left)}},
        {22, {settle(Left)}},
        {29, {teleportSound(0), beamOut(Left, 0), fadeAway(Left, 0.5f, 1)}},
        {30, {settle(Left), beamIn(Left)}},
    }};
}

// The first Zintar
StoryScript ScenarioScene::scene14Controller() {
    // With a null background the battle stays visible until the replay of firstMix puts up the
    // picture. The other lines of the story need no rows.
    return {"txtdata13", nullptr, kTitleTune, {firstMix("scene14.jpg")}};
}

// The first dragon
StoryScript ScenarioScene::scene15Controller() {
    // Shares its row with scene14Controller, so a change in firstMix alters both stories.
    return {"txtdata14", nullptr, kMysteryTune, {firstMix("scene15.jpg")}};
}

// The ending
StoryScript ScenarioScene::scene16Controller() {
    // Row 3 removes the prop of the burst that row 2 started. In row 15 the background is settled
    // and the prop removed by steps handed to the scene change itself, while Right, faded in row
    // 14, is settled only in the replay, when the words appear.
    return {"txtdata15", kCityInFlames, kBossTune, {
        {0,  {sound(kBang), shake(1)}},
        {1,  {sound("snd_atk_201.mp3"), whiteFlash()}},
        {2,  {sound(kStarfall), sparkBurst()}},
        {3,  {redHit(), removeProp(), sideShake(Left)}},
        {4,  {settle(Left)}},
        {6,  {advanceOnRed(3)}},
        {7,  {sound(kBlow), redFlash(3), still("scene16_1.jpg"), sideShake(Right), shake(3)}},
        {8,  {settle(Right)}},
        {11, {sound(kFireBreath)}},
        {12, {sound("snd_enemy_dead.mp3"), sideShake(Right)}},
        {13, {settle(Right)}},
        {14, {whiteFlash(), sound("snd_long_click.mp3"), tremble(Background, {0, 10}), tremble(Right, {6, 0}),
              fadeAway(Right, 5), escapingSouls()}},
        {15, {sceneChange("scene16_2.jpg", {4, 3, 2}, {settle(Background), removeProp()})},
             {music(kMerryTune), settle(Right)}},
        {30, {sceneChange(kCityByNight)}, {music(kQuietTune)}},
        {64, {still(kWorkshop)}},
        {96, {sceneChange("scene16_4.jpg")}, {music(kTitleTune)}},
    }};
}

// Tea at midnight
StoryScript ScenarioScene::scene12_1Controller() {
    return {"txtdata11_1", kWorkshop, kQuietTune, {
        {2,  {teleportSound(0), materialize(Right)}},
        {3,  {settle(Right)}},
        {4,  {inset("scene9_2.jpg")}},
        {24, {teleportSound(1), beamOut(Right, 1)}},
        {25, {removeInset()}},
        {27, {ripple(0, 6, 40), fadeAway(Background, 6), sceneChange("scene9_3.jpg", {4, 3, 2})},
             {settle(Background), music(kMarshTune), settle(Right)}},
        {40, {sceneChange("back_dark.jpg", {3, 2, 2}, {floatingBook()})}, {silence(), music(kAlarm), fadeProp()}},
        {41, {music(kMysteryTune)}},
        {66, {sceneChange(kWorkshop, {3, 2, 2}), ripple(4, 2, 10)}, {music(kQuietTune)}},
    }};
}

// clang-format on

}  // namespace game
