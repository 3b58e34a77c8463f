// Building the field of a stage: its map, castle, roads and first souls.

#include <algorithm>

#include "app/player.h"
#include "app/recording.h"
#include "app/ui/sounds.h"
#include "battle/enemy.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"
#include "battle/soul.h"

namespace game {
namespace {

// Builds the field of a campaign stage, from the profile to a running loop. setUpStage keeps the
// order the steps depend on: the stage is chosen first, souls are lent before openRegisteredSouls
// reads the registrations, and the map and the batches are there before the first soul is placed.
// Souls lent for a first play are noted in firstPlayUnlocks, from which returnLentSouls takes them
// back when the stage closes.
bool& registration(rules::SoulKind kind) {
    return player().registeredSouls.at(kind - rules::kFirstRegistrable);
}

/// The view can run past the map's top and bottom, to bring what stands there out from under the controls.
void addRims(Node& field, const Rect& map) {
    // Both rims hang from their upper left corner. The one below the map reaches down from the
    // map's edge; a vertical scale of -1 turns the other over, so that it reaches up from the top
    // edge.
    const auto addRim = [&](float y, float outwards) {
        auto* rim = field.add(make<Sprite>("field_rim.jpg"), {.at = {map.x, y}, .anchor = {0, 1}});
        rim->setScale(map.width / rim->width(), outwards);
    };
    addRim(map.y, 1);
    addRim(map.y + map.height, -1);
}

}  // namespace

Ref<FieldLayer> FieldLayer::create() {
    Ref<FieldLayer> field = make<FieldLayer>();
    field->setUpStage();
    return field;
}

FieldLayer::FieldLayer() {
    setTouchEnabled(true);
    seedRandom(unixTime());
}

FieldLayer::~FieldLayer() = default;

void FieldLayer::setUpStage() {
    selectStage();
    if (isFirstPlay()) lendSouls();
    openRegisteredSouls();
    loadTexts("strings_scenario");
    buildMap();
    addFurniture();
    prepareWaves();
    // The hero goes in before the starter souls, since the first soul spawned is the hero.
    placeHero();
    if (isFirstPlay()) placeStarterSouls();
    startLoop();
    startMusic();
    sendRecord(RecordCommand::Start);
}

void FieldLayer::setMenuLayer(MenuLayer* menu) {
    menuLayer = menu;
    player().runningMenuLayer = menu;
}

const rules::Path& FieldLayer::pathOf(const Enemy& enemy) const {
    return enemy.onPath1 ? path1 : path2;
}

void FieldLayer::selectStage() {
    chapter = player().currentChapter;
    stage = player().currentStage;
    // At a gate the stage number is replaced, so the playedStage() calls below name the gate's
    // stage. Waves and bonus must therefore be worked out after this block.
    if (playedStage().isGate()) {
        const int gate = player().reachedGate;
        stage = rules::gateStage(gate).index;
        topCovers = rules::dealCovers(rules::topCoverCount(gate), randomBelow);
        bottomCovers = rules::dealCovers(rules::bottomCoverCount(gate), randomBelow);
    }
    waveCount = rules::waveCount(playedStage());
    wavePlan = rules::planWaves(playedStage(), randomBelow);
    skipBonusBase = rules::skipBonusBase(playedStage(), player().frontier());
}

bool FieldLayer::isFirstPlay() const {
    return playedStage() == player().frontier();
}

void FieldLayer::lendSouls() {
    // The exchange registers the soul and tells whether it was registered before. Of two lent
    // souls, one of them already registered, just the other is noted and later taken back.
    for (const rules::SoulKind kind : rules::lentSouls(playedStage()))
        if (!std::exchange(registration(kind), true)) firstPlayUnlocks.push_back(kind);
}

void FieldLayer::returnLentSouls() {
    // With nothing lent there is nothing to undo, so a second call ends here without another save.
    if (firstPlayUnlocks.empty()) return;
    for (const rules::SoulKind kind : std::exchange(firstPlayUnlocks, {})) registration(kind) = false;
    player().saveGameData();  // Using an item saves in mid-battle, the loan included.
}

void FieldLayer::openRegisteredSouls() {
    openSouls = rules::mixTargets(player().registeredSouls, player().reachedGate != rules::kEndlessGateClosed);
}

void FieldLayer::loadTexts(std::string_view ownTexts) {
    texts = Texts{"strings_game", "strings_soul", ownTexts};
}

void FieldLayer::layGround(std::string_view picture) {
    mapSprite = add(make<Sprite>(picture), {.at = kScreenCenter});
    addRims(*this, mapSprite->boundingBox());
    const rules::Place margin = rules::mapMargin(mapSprite->width(), mapSprite->height());
    marginX = margin.x;
    marginY = margin.y;
    for (const rules::Box& wall : rules::outerWalls(margin)) world.addObstacle(wall);
}

// layGround sets the margins by which castle and paths are placed, and addObstacles needs the
// paths, the castle's position and its picture's size.
void FieldLayer::buildMap() {
    layout = &rules::mapOf(playedStage());
    pathMode = rules::firstPathMode(*layout, randomBelow);
    layGround(layout->picture());
    buildCastle();
    loadMapData();
    addObstacles();
    if (layout->roads == rules::Roads::Swapping) {
        mapOverlay =
            mapSprite->add(make<Sprite>(layout->overlayPicture()), {.at = {0, 0}, .anchor = {0, 0}, .opacity = 0});
        // Both roads were handed to the world in addObstacles, so this has to come after it.
        world.blockOnlyRoad(pathMode);
    }
}

void FieldLayer::buildCastle() {
    const rules::Castle& castle = layout->castle;
    const Ref<Sprite> sprite =
        playedStage().isGate() ? make<Sprite>() : make<Sprite>(formatted("map_%d_body.png", layout->land));
    castlePoint = toPoint(rules::mapToField(castle.foot, {marginX, marginY}));
    castleSprite = add(sprite, {.at = castlePoint, .anchor = {0.5f, 0}, .z = castle.z});
    if (castle.isMirrored) castleSprite->setScaleX(-1);
    if (castle.floats) castleSprite->run(forever(sequence(jumpBy(1, {0, 0}, 2), jumpBy(1, {0, 0}, -2))));
    decorateCastle();
}

void FieldLayer::decorateCastle() {
    if (playedStage().isGate()) {
        const auto flames = ParticleSettings::load("phoenix.plist");
        castleSprite->add(make<ParticleSystem>(flames), {.scale = 1.8f});
        // castleCalm and castleHurt stay null here, and reachCastle checks for that before it
        // flashes them.
        return;
    }

    const bool isCitadel = playedStage().isFinal();
    const auto addFace = [this](int number, int opacity) {
        return castleSprite->add(make<Sprite>(formatted("map_%d_act%d.png", layout->land, number)),
                                 {.at = toPoint(layout->castle.decoration), .opacity = opacity});
    };
    castleCalm = addFace(1, kOpaque);
    // The two faces lie on top of each other with opposite opacities, the state that flashFace
    // returns to. The citadel uses one picture for both and tells them apart by colour.
    castleHurt = addFace(isCitadel ? 1 : 2, 0);
    if (isCitadel) {
        castleCalm->run(forever(
            sequence(tintTo(4, {200, 200, 255}), tintTo(4, kWhite), tintTo(4, {150, 255, 150}), tintTo(4, kWhite))));
        castleHurt->setColor({255, 100, 100});
    }
}

void FieldLayer::loadMapData() {
    const auto read = [this](int road) {
        return rules::readPath(readAsset(layout->pathFile(road)), {marginX, marginY});
    };
    path1 = read(1);
    // On a map with one road path2 stays empty; addObstacles hands it over all the same.
    if (layout->roads != rules::Roads::One) path2 = read(2);
}

void FieldLayer::addObstacles() {
    world.addRoad(1, path1, layout->firstBlockingPoint);
    world.addRoad(2, path2);
    if (layout->box) world.addObstacle(*layout->box);
    for (const rules::Circle& circle : layout->circles) world.addObstacle(circle);
    world.addObstacle(
        rules::castleCircle(layout->castle, toPlace(castlePoint), castleSprite->width(), castleSprite->height()));
}

void FieldLayer::addFurniture() {
    rangeCircle = add(make<Sprite>("one.png"), {.opacity = 80, .visible = false});
    shadowBatch = add(make<SpriteBatch>("shadow-hd.png"), {.z = depth::kShadows});
    fireBatch = add(make<SpriteBatch>("fire.png"), {.z = depth::kFire});
    addEffectBatch(rules::kSparkEffectSlot);
}

void FieldLayer::placeHero() {
    spawnSouls(rules::kFirstHero + player().heroKind(), false);
}

void FieldLayer::placeStarterSouls() {
    for (const rules::SoulKind kind : rules::starterSouls(playedStage(), randomBelow)) spawnSouls(kind, false);
}

void FieldLayer::centreOn(Point point) {
    Point wanted = kScreenCenter - point;
    // A point 100 above the centre of the screen pulls the field down by 100, but not by more than
    // marginY, which is where the map's top edge meets the screen's.
    wanted.y = std::max(wanted.y, -marginY);
    scrollTo(wanted);
}

void FieldLayer::startLoop() {
    // The call is virtual, so a derived field that overrides soulSchedule gets its own frame.
    schedule("loop", [this](float dt) { soulSchedule(dt); });
}

void FieldLayer::startMusic() {
    playMusicIfEnabled(playedStage().isFinal() ? "snd_map_boss.mp3" : formatted("snd_map_%d.mp3", layout->land));
}

}  // namespace game
