// The living map and the camera that looks at it.
#include "world/world_scene.h"

namespace game {
namespace {

// A view of the map, applied as the scale and position of mapLayer.
struct Camera {
    float scale;
    Point position;
};

constexpr Camera kWholeMap{0.625f, {0, 0}};
// Indexed by shownChapter, so the rows must stay in chapter order. The last two have no guardian.
constexpr Camera cameraTable[] = {
    {1.4f, {550, -270}},     // forest
    {1.6f, {700, 200}},      // desert
    {1.5f, {0, 450}},        // frozen sea
    {1.5f, {-500, 150}},     // storm sky
    {1.7f, {-700, -150}},    // marsh
    {1.7f, {-350, -450}},    // volcano
    {1.7f, {0, -200}},       // citadel
    {3.6f, {-2280, -1330}},  // endless gate
};

/// Where each land's guardian stands on the island. The storm's stands on its cloud.
constexpr Point kGuardianPlaces[] = {{199, 688}, {292, 378}, {651, 170}, {207, 68}, {1163, 592}, {883, 774}};
// An index that counts from zero: the fourth row of cameraTable and of kGuardianPlaces. That
// guardian's place is measured on the cloud's picture, not on the island's.
constexpr int kStormChapter = 3;
constexpr Point kEndlessGate{1120, 700};

/// The island and all that stands on it is baked this much larger than it is laid out, to stay sharp in close-ups.
constexpr float kDetail = 1.5f;
// The gate gets the closest camera, 3.6. Shown at 1 / 4 of its size, its picture is then drawn at
// 3.6 / 4 = 0.9 and so is not stretched.
constexpr float kGateDetail = 4;

// Turns a place in the layout into one on the enlarged picture: {200, 100} becomes {300, 150}.
// Children of mapBase need this, because mapBase is itself shrunk by 1 / kDetail; children of
// mapLayer do not.
constexpr Point onIsland(Point point) {
    return point * kDetail;
}

// Both jumps go nowhere sideways, one arching up and the next down, so the node comes back to its
// place and does not drift. A round lasts twice `seconds`.
Action bobbing(float seconds, float height) {
    return forever(sequence(jumpBy(seconds, {0, 0}, height), jumpBy(seconds, {0, 0}, -height)));
}

// From 0 to 4 seconds in steps of 0.2. The length is drawn when the action is made, not when it
// runs.
Action randomPause() {
    return wait(0.2f * static_cast<float>(randomBelow(21)));
}

/// `least`, plus one of that many tenths.
float randomTenths(float least, int count) {
    // The count itself is not reached: randomTenths(0.7f, 4) gives 0.7, 0.8, 0.9 or 1.0.
    return least + 0.1f * static_cast<float>(randomBelow(count));
}

// A round takes 16 seconds and ends on white, so the next one starts without a jump in colour.
Action shiftingTints() {
    return forever(
        sequence(tintTo(4, {200, 200, 255}), tintTo(4, kWhite), tintTo(4, {150, 255, 150}), tintTo(4, kWhite)));
}

// Chapters count from zero but the files from one: chapter 3 with face 2 is "main_map4_2.png".
// Face 1 is at rest, 2 winds up and 3 strikes.
Ref<Sprite> guardianFace(int chapter, int face) {
    return make<Sprite>(formatted("main_map%d_%d.png", chapter + 1, face));
}

// The spark becomes a child of the land and stays until the caller's action removes it. The land's
// tag must be its chapter: chapter 0 scatters sparks from -50 to 49 in height, the others from -25
// to 54.
Node* addSpark(Button& land, std::string_view picture) {
    const float scale = randomTenths(0.7f, 4);
    const int x = randomBelow(80);
    const int y = land.tag() == 0 ? randomBelow(100) - 50 : randomBelow(80) - 25;
    return land.add(make<Sprite>(picture), {.at = onIsland({x, y}), .scale = scale});
}

}  // namespace

void WorldScene::createMap() {
    mapLayer = add(make<Layer>(), {.z = kMapZ});
    // Decoding these two would hold up the frame that first shows them.
    for (const char* file : {"main_back_1.jpg", "main_back_3.png"}) textures().loadAsync(file, {});
    mapLayer->add(make<Sprite>("main_back_1.jpg"), {.at = kScreenCenter});
    mapLayer->add(driftingClouds(2.4f, {220, 220, 220}, kOpaque), {.at = {-400, -200}});
    // Hung on the map layer and not on the island, so the gate does not bob with it.
    mapLayer->add(make<Sprite>("main_map8_body.png"), {.at = kEndlessGate, .scale = 1 / kGateDetail});
    mapBase = mapLayer->add(make<Sprite>("main_back_3.png"), {.at = {480, 280}, .scale = 1 / kDetail});
    mapBase->run(bobbing(2, 3));
    addDecorations();
    addChapterPictures();
}

/// Two copies of a tiling picture, which start over once the second stands where the first stood.
Ref<Node> WorldScene::driftingClouds(float scale, Color color, int opacity) {
    auto bank = make<Node>();
    for (const float place : {0.0f, 1.0f}) {
        auto* cloud = bank->add(make<Sprite>("main_back_2.png"),
                                {.anchor = {0, 0}, .scale = scale, .opacity = opacity, .color = color});
        const float width = cloud->width() * scale;
        cloud->setX(place * width);
        // The first copy slides from 0 to -width while the second slides from width to 0. At the
        // end of the round the picture looks as it did at the start, so the restart cannot be
        // seen. The place is computed afresh from `share`, so no error adds up.
        cloud->run(forever(tween(100, [=](Node& node, float share) { node.setX((place - share) * width); })));
    }
    return bank;
}

// The animations must be registered before animate() asks for them by name.
void WorldScene::addDecorations() {
    animations().add("sea", {frameRange("main_map3_sea%d.png", 1, 3), 1.0f / 12, 3});
    animations().add("lightning", {frameRange("main_map4_elect%d.png", 1, 2), 0.08f, 3});

    auto* sea = mapBase->add(make<Sprite>("main_map3_sea1.png"), {.at = onIsland({657, 269})});
    sea->run(sequence(animate("sea"), call(changeSea)));
    changeLightning(*mapBase->add(make<Sprite>("main_map4_elect1.png"), {.at = onIsland({957, 371})}));
    changeVolcano(*mapBase->add(make<Sprite>("main_map6_volcano.png"), {.at = onIsland({887, 689}), .opacity = 50}));
}

// Each round ends by calling this again instead of using forever(), which would repeat one drawn
// pause. The lightning and the volcano work the same way.
void WorldScene::changeSea(Node& sea) {
    sea.run(sequence(randomPause(), animate("sea"), call(changeSea)));
}

// Hidden during the pause, so the last frame does not linger between strikes.
void WorldScene::changeLightning(Node& lightning) {
    lightning.run(sequence(hide(), randomPause(), show(), animate("lightning"), call(changeLightning)));
}

void WorldScene::changeVolcano(Node& glow) {
    glow.run(sequence(randomPause(), fadeTo(1, kOpaque), fadeTo(1, 50), call(changeVolcano)));
}

void WorldScene::addChapterPictures() {
    finalChapterPicture = mapBase->add(make<Sprite>("main_map7_body.png"), {.at = onIsland({670, 700})});
    finalChapterPicture->run(shiftingTints());

    auto* stormCloud = mapBase->add(make<Sprite>("main_map4_body.png"), {.at = onIsland({953, 462})});
    stormCloud->run(bobbing(1, 2 * kDetail));
    // The storm's guardian gets a menu on the cloud, so that it bobs along with it.
    Menu* const onCloud = stormCloud->add(make<Menu>());
    Menu* const onGround = mapBase->add(make<Menu>());
    for (int chapter = 0; chapter < rules::kChapterCount; ++chapter) {
        // Touching a guardian only makes it stir.
        auto guardian = make<Button>(guardianFace(chapter, 1), guardianFace(chapter, 2), [](Button&) {});
        // Only the chapter being looked at should react; enableChapterPicture switches its
        // guardian on and off.
        guardian->setEnabled(false);
        // changeFaces and addSpark read the chapter back from this tag.
        chapterPictures[chapter] = (chapter == kStormChapter ? onCloud : onGround)
                                       ->add(guardian, {.at = onIsland(kGuardianPlaces[chapter]), .tag = chapter});
    }
}

/// Shows where the campaign has got to: a guardian fights, the citadel throbs, or the endless gate burns.
void WorldScene::wakeReachedLand() {
    const rules::Stage frontier = player().frontier();
    if (frontier.isStory()) {
        Button* land = chapterPictures[frontier.chapter];
        land->after(0.5f, [this, land] { changeFaces(*land); });
    } else if (frontier.isFinal()) {
        finalChapterPicture->stopAllActions();
        finalChapterPicture->run(forever(sequence(tintTo(1.5f, kRed), tintTo(1.5f, kWhite))));
    } else {
        const auto flames = ParticleSettings::load("phoenix.plist");
        phoenix = mapLayer->add(make<ParticleSystem>(flames), {.at = kEndlessGate, .scale = 0.3f});
    }
}

// Asks for the frontier again, so it must run before the frontier moves on; otherwise it would
// calm a different land from the one that was woken.
void WorldScene::calmReachedLand() {
    const rules::Stage frontier = player().frontier();
    // The next waking then begins with the wind-up.
    faceToggle = false;
    if (frontier.isStory()) {
        chapterPictures[frontier.chapter]->stopAllActions();
        chapterPictures[frontier.chapter]->setNormalLook(guardianFace(frontier.chapter, 1));
    } else if (frontier.isFinal()) {
        finalChapterPicture->stopAllActions();
        finalChapterPicture->run(shiftingTints());
    }
    if (phoenix) phoenix->removeFromParent();
}

/// Winds up and strikes, by turns.
void WorldScene::changeFaces(Button& land) {
    // Takes the old value and flips the field: from false, the first call winds up and the second
    // strikes. The field is shared by the whole scene, so only one land may be fighting at a time.
    const bool strikes = std::exchange(faceToggle, !faceToggle);
    land.setNormalLook(guardianFace(land.tag(), strikes ? 3 : 2));
    if (strikes) {
        addSpark(land, "main_fight_1.png")->run(sequence(fadeOut(0.2f), removeSelf()));
        // The second spark waits 0.2 to 0.5 seconds, so the two do not flash together.
        addSpark(land, "main_fight_2.png")
            ->run(sequence(hide(), wait(randomTenths(0.2f, 4)), show(), fadeOut(0.2f), removeSelf()));
    }
    land.after(strikes ? 0.4f : randomTenths(0.1f, 5), [this, &land] { changeFaces(land); });
}

void WorldScene::enableChapterPicture(bool enabled) {
    // The citadel and the endless gate have no entry in chapterPictures, and indexing it for them
    // would run past its end.
    if (shownChapter < rules::kChapterCount) chapterPictures[shownChapter]->setEnabled(enabled);
}

// Sets the scale alone, which suits a layer that has not been moved yet; zoomOut brings back the
// position too.
void WorldScene::lookAtWholeMap() {
    mapLayer->setScale(kWholeMap.scale);
}

void WorldScene::lookAtChapter() {
    mapLayer->setScale(cameraTable[shownChapter].scale);
    mapLayer->setPosition(cameraTable[shownChapter].position);
}

/// The long swoop from the title.
void WorldScene::flyToChapter() {
    // shownChapter must be set before this call.
    const Camera& camera = cameraTable[shownChapter];
    const Action swoop = together(scaleTo(3, camera.scale), bezierTo(3, {-150, 100}, {0, -250}, camera.position));
    mapLayer->stopAllActions();
    // The chapter view opens as the last step of this action, so stopping the layer's actions on
    // the way also keeps it from opening.
    mapLayer->run(sequence(ease(Ease::ExponentialIn, swoop), call([this] { createChapter(); })));
}

void WorldScene::panToChapter() {
    const Camera& camera = cameraTable[shownChapter];
    mapLayer->stopAllActions();
    mapLayer->run(ease(Ease::ExponentialOut, together(scaleTo(1, camera.scale), moveTo(1, camera.position))));
    // Opens the view halfway through the pan. With the usual exponential curve about 97 percent of
    // the way is done by then.
    mapLayer->after(0.5f, [this] { createChapter(); });
}

void WorldScene::zoomOut(float seconds) {
    // A swoop still under way would pull against the zoom and then open its chapter.
    mapLayer->stopAllActions();
    mapLayer->run(
        ease(Ease::ExponentialOut, together(scaleTo(seconds, kWholeMap.scale), moveTo(seconds, kWholeMap.position))));
}

}  // namespace game
