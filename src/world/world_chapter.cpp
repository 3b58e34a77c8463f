// The chapter view: its heading and buttons, and the ways out of it.
#include "app/ui/rank_widgets.h"
#include "bridge/activity.h"
#include "social/rank_layer.h"
#include "world/world_scene.h"

namespace game {
namespace {

// Indexed by shownChapter, so a further chapter needs an entry of its own. The eight colours cover
// chapters 0 to 7.
constexpr Color kChapterColors[] = {{191, 251, 0},  {255, 153, 43}, {0, 228, 255}, {255, 252, 0},
                                    {163, 79, 187}, {255, 69, 19},  kWhite,        kBlack};
constexpr int kDisabledOpacity = 100;

// One picture serves both directions and is mirrored for the left. An arrow that leads nowhere
// stays in place, dimmed and without effect.
Ref<Button> arrowButton(bool pointsLeft, bool enabled, ButtonHandler handler) {
    const auto makeLook = [pointsLeft] {
        auto look = make<Sprite>("next.png");
        look->setFlippedX(pointsLeft);
        return look;
    };
    auto button = growingButton(makeLook, std::move(handler));
    button->setEnabled(enabled);
    if (!enabled) button->setOpacity(kDisabledOpacity);
    return button;
}

Ref<Label> invitation(std::string_view text, float width) {
    return textLabel(text, 20, {.outline = 3, .wrapWidth = width, .align = Align::Left});
}

}  // namespace

// Builds the view from the player's state, and closeChapter undoes it. The layer has to exist
// before the helpers add to it. The flag is set last because addGateStrip reads it to tell the
// first opening, which may follow a battle, from later ones.
void WorldScene::createChapter() {
    introduceEndlessGate();
    chapterLayer = add(make<Layer>(), {.z = kViewZ});
    addChapterHeading();
    addChapterButtons();
    addGateStrip();
    addInvitations();
    if (shownChapter != player().reachedChapter) enableChapterPicture(true);
    if (shownChapter == rules::kGateChapter) slideGateRanking(true);
    chapterViewOpened = true;
}

void WorldScene::introduceEndlessGate() {
    const bool isFirstVisit = player().currentChapter == rules::kGateChapter && player().reachedGate == 0;
    if (!isFirstVisit || settings().getBool(setting::kGateIntroduced)) return;
    // The flag is stored and flushed before the message appears, so the introduction is not
    // repeated even if the app ends while it is showing.
    settings().setBool(setting::kGateIntroduced, true);
    settings().flush();
    showMessage("final_msg1", kGateIntroduction);
}

void WorldScene::addChapterHeading() {
    const bool isEndless = shownChapter == rules::kGateChapter;
    const Color color = kChapterColors[shownChapter];
    chapterLayer->add(make<ColorLayer>(kBlack, 0, Size{960, 80}), {.at = {0, 560}})->run(fadeTo(0.5f, 180));
    if (!isEndless) {
        chapterLayer->add(berlinBlackLabel(formatted("Chapter %d", shownChapter + 1)),
                          {.at = {350, 600}, .scale = 0.8f, .color = color});
    }
    const TextStyle style{.color = color, .outline = 4, .outlineColor = isEndless ? kWhite : kBlack, .maxWidth = 230};
    // The endless chapter has no number in front of its name, so the name moves from 600 to 480,
    // the middle of the 960 wide bar.
    chapterLayer->add(textLabel(texts[formatted("chapter%d", shownChapter)], 48, style),
                      {.at = {isEndless ? 480 : 600, 600}});
}

void WorldScene::addChapterButtons() {
    auto* menu = chapterLayer->add(make<Menu>());
    menu->add(cancelButton([this] { menuBackCallback(); }), {.at = {920, 600}});
    // The arrows are enabled only between the first chapter and the one the player has reached.
    menu->add(arrowButton(true, shownChapter > 0, unlessLocked([this] { menuBackMapCallback(); })), {.at = {190, 600}});
    menu->add(
        arrowButton(false, shownChapter < player().reachedChapter, unlessLocked([this] { menuNextMapCallback(); })),
        {.at = {770, 600}});
}

/// To log in, and in Korea to tell friends through the messenger.
void WorldScene::addInvitations() {
    const bool loggedIn = player().loggedIn;
    auto* menu = chapterLayer->add(make<Menu>());
    if (!loggedIn) {
        menu->add(imageButton("facebook_btn.png", unlessLocked([this] { menuFacebookLoginCallback(); })),
                  {.at = {23, 543}, .anchor = {0, 1}, .scale = 0.6f});
        chapterLayer->add(invitation(texts["need_facebook"], 850), {.at = {525, 516}});
        chapterLayer->add(hoppingPointer(5), {.at = {50, 560}})->run(fadeIn(0.5f));
    }
    if (deviceLanguage() == DeviceLanguage::Korean) {
        // Without the login button above it, the messenger button moves up into the free space:
        // its top is at 538 instead of 443.
        const float top = loggedIn ? 555 : 460;
        menu->add(imageButton("kakao_btn.png", unlessLocked(menuKakaoCallback)),
                  {.at = {23, top - 17}, .anchor = {0, 1}, .scale = 0.59f});
        chapterLayer->add(invitation(texts["need_kakao"], 600), {.at = {400, top - 44}});
    }
}

void WorldScene::menuKakaoCallback() {
    activity().sendKakaoJni();
}

// The strip, its arrows and its pointer are children of the layer, so the members that refer to
// them are cleared along with it. An empty gateStrip also makes wantsTouch turn new touches away,
// and resetting stripTouch drops a drag that is still going on.
void WorldScene::closeChapter() {
    enableChapterPicture(false);
    slideGateRanking(false);
    std::exchange(chapterLayer, nullptr)->removeFromParent();
    gateStrip = leftArrow = rightArrow = gatePointer = nullptr;
    stripTouch.reset();
}

void WorldScene::changeChapter(int step) {
    playClick();
    closeChapter();
    // Changed only after closeChapter, which thus still sees the chapter being left. The new value
    // is not checked here; the arrows are disabled at both ends instead.
    shownChapter += step;
    enableChapterPicture(true);
    panToChapter();
}

void WorldScene::menuBackCallback() {
    constexpr float kSeconds = 2;
    playClick();
    returnToTitle(kSeconds);
    // The timer uses the same time as the way back to the title, so the main scene resumes as the
    // camera gets there.
    mapLayer->after(kSeconds, [this] { resumeMainScene(); });
}

/// The title's buttons work while the camera is still on its way, and what they have opened stays.
void WorldScene::resumeMainScene() {
    // If the title has been hidden or the ranking opened in the meantime, the player has already
    // moved on and is left there.
    if (titleLayer->isVisible() && !rankScene) menuStartCallback();
}

void WorldScene::menuFacebookLoginCallback() {
    returnToTitle(3);
    menuFacebookStartCallback();
}

}  // namespace game
