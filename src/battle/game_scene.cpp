/*
 * Loads the sheets and animations of a battle and builds its scene from a field and its controls.
 * The BattleScene constructor registers the shared set and that of the profile's hero; being the
 * base, it has finished before GameScene creates the two layers. GameScene then links them through
 * assemble() and asks the field which stage is played, to decide what else to load and show.
 */
#include "battle/game_scene.h"

#include <span>

#include "app/player.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"

namespace game {
namespace {

// One animation: the printf pattern of its picture names, the range of numbers to put in, and the
// pace. A row that leaves out `loops` gets 1.
struct AnimationRow {
    const char* name;
    const char* framePattern;
    int first;
    int last;
    int step;
    float framesPerSecond;
    int loops = 1;
};

constexpr const char* kSharedSheets[] = {"souls",  "souls2",    "skill_hero", "target",    "coin",      "item_equip",
                                         "sign_1", "neffect_1", "ui_play_1",  "ui_play_2", "upgrade_1", "upgrade_2"};

constexpr AnimationRow kSharedAnimations[] = {
    {"rock_anim", "rock_%d.png", 1, 3, 1, 15, Animation::kForever},
    {"hardrock_anim", "hardrock_%d.png", 1, 3, 1, 15, Animation::kForever},
    {"dumble_anim", "dumble_%d.png", 1, 3, 1, 15, Animation::kForever},
    {"poisonball_anim", "poisonball_%d.png", 1, 3, 1, 15, Animation::kForever},
    {"intangle_anim", "intangle_%d.png", 1, 12, 1, 24},
    {"potangle_anim", "potangle_%d.png", 1, 12, 1, 24},
    {"c_soul_anim", "base_%04d.png", 1, 12, 1, 24},
    {"m_soul_anim", "move_%04d.png", 1, 12, 1, 18},
};

// The pictures of h0_skill1 serve twice: h0_act2 runs through 0 to 14 in one go, while the two
// pandarin_skill1 rows split the same range after 7.
constexpr AnimationRow kPandarinAnimations[] = {
    {"h0_act1", "h0_act1_%05d.png", 0, 22, 2, 20},
    {"h0_act2", "h0_skill1_%05d.png", 0, 14, 1, 30},
    {"h0_spawn", "h0_act2_%05d.png", 0, 11, 1, 22, 2},
    {"pandarin_skill1_1", "h0_skill1_%05d.png", 0, 7, 1, 24},
    {"pandarin_skill1_2", "h0_skill1_%05d.png", 8, 14, 1, 24},
    {"hero1_1_1", "h1_1_1_%04d.png", 1, 3, 1, 24, 3},
    {"hero1_1_2", "h1_1_2_%04d.png", 1, 12, 1, 24},
};

constexpr AnimationRow kRobinAnimations[] = {
    {"h1_act1", "h1_act1_%05d.png", 0, 22, 2, 20},
    {"h1_act2", "h1_skill_1_%05d.png", 0, 14, 1, 30},
    {"h1_spawn", "h1_act2_%05d.png", 0, 11, 1, 24, 2},
    {"hero2_1_2", "h2_1_2_%04d.png", 1, 11, 2, 20},
};

// The last row goes back to the pictures of the row before, starting at 19, and repeats its short
// range 13 times.
constexpr AnimationRow kTotoAnimations[] = {
    {"h2_act1", "h2_act1_%05d.png", 0, 22, 2, 20},     {"h2_act2", "h2_skill2_%05d.png", 0, 14, 1, 30},
    {"h2_spawn", "h2_act2_%05d.png", 0, 11, 1, 24, 2}, {"hero1_2_1", "h1_2_1_%04d.png", 1, 3, 1, 24, 3},
    {"hero1_2_2", "h1_2_2_%04d.png", 1, 23, 2, 24},    {"hero1_2_3", "h1_2_2_%04d.png", 19, 29, 2, 16, 13},
};

// Indexed by the hero kind, so the order must stay and a new kind needs its own entry. Spans let
// lists of 7, 4 and 6 rows share one table.
constexpr std::span<const AnimationRow> kHeroAnimations[] = {kPandarinAnimations, kRobinAnimations, kTotoAnimations};

constexpr AnimationRow kMagicCircle{"magic_anim", "enemy11_%04d.png", 0, 10, 2, 12, 10};
// Chapters count from 0, so this is the one that the stage title shows as 2.
constexpr int kDesertChapter = 1;

void addSheet(std::string_view name) {
    frames().addSheet(formatted("%s.plist", name));
}

void addAnimation(const AnimationRow& row) {
    // The table gives frames per second, the animation wants seconds per frame: 20 becomes 0.05.
    animations().add(row.name, {.frames = frameRange(row.framePattern, row.first, row.last, row.step),
                                .frameSeconds = 1 / row.framesPerSecond,
                                .loops = row.loops});
}

}  // namespace

BattleScene::BattleScene(std::string_view itemSheet) {
    for (const char* sheet : kSharedSheets) addSheet(sheet);
    addSheet(itemSheet);
    for (const AnimationRow& row : kSharedAnimations) addAnimation(row);

    const int heroKind = player().heroKind();
    addSheet(rules::heroSheetName(heroKind));
    for (const AnimationRow& row : kHeroAnimations[heroKind]) addAnimation(row);
}

void BattleScene::loadMagicCircle() {
    addSheet("enemy11");
    addAnimation(kMagicCircle);
}

// Both links are set before either layer joins the scene, so neither is on it without its partner.
void BattleScene::assemble(const Ref<FieldLayer>& field, const Ref<MenuLayer>& controls) {
    field->setMenuLayer(controls);
    controls->fieldLayer = field;
    add(field, {.tag = 0});
    add(controls, {.tag = 1});
}

GameScene::GameScene() : BattleScene("item_0") {
    const Ref<FieldLayer> field = FieldLayer::create();
    const Ref<MenuLayer> controls = make<MenuLayer>();
    assemble(field, controls);

    const rules::Stage stage = field->playedStage();
    // Stages outside the story load the circle whatever their chapter.
    if (stage.chapter == kDesertChapter || !stage.isStory()) loadMagicCircle();
    if (stage.isGate()) controls->placeCovers(field->topCovers.covered(), field->bottomCovers.covered());
    // The controls were built while their fieldLayer was still null, so the count of waves can
    // only be filled in now.
    controls->waveCountLabel->setText(std::to_string(field->waveCount));
}

}  // namespace game
