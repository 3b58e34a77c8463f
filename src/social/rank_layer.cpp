// The pop-up's frame and tabs, what all its views share, and closing.
#include "social/rank_layer.h"

#include "app/screen.h"
#include "app/ui/fades.h"
#include "app/ui/soul_sheets.h"
#include "shop/shop_scene.h"
#include "world/world_scene.h"

namespace game {
namespace {

/// How far the layer stands aside for a result.
constexpr float kAside = 290;
// The width repeats kPanelWidth, which sizes the list and the two lines across the panel, so
// change both together.
constexpr Size kPanelSize{360, 581};
constexpr int kRingCount = 6;

// Builds a tab from a mirrored frame. The anchor is the middle of its right edge, so a scaled tab
// grows to the left and its right edge stays at the given x.
Ref<Button> sideTab(std::string_view frame, std::string_view caption, float fontSize, ButtonHandler handler) {
    const auto makeLook = [&] {
        auto look = make<Sprite>(frame);
        look->setFlippedX(true);
        look->add(textLabel(caption, fontSize, {.outline = 3, .maxWidth = look->width() - 34}),
                  {.at = look->size().center() + Point{3, 1}});
        return look;
    };
    auto tab = growingButton(makeLook, std::move(handler));
    setPressedScale(*tab, kGentlePress);
    tab->setAnchor({1, 0.5});
    return tab;
}

}  // namespace

// Weak, so that it keeps no layer alive. The newest layer takes it over in its constructor, and
// onExit clears it only if it still points to the layer that leaves.
Weak<RankLayer> rankScene;

RankLayer::RankLayer(WorldScene* world, SurvivalFieldLayer* survival, MiniGameScene* puzzle, RankMode mode)
    : world(world), survival(survival), puzzle(puzzle), mode(mode) {
    rankScene = this;
    frames().addSheet("flags.plist");
    if (world) addBlocker(mode == RankModeWeekly ? TouchBlocker::kClear : 120, kGroundZ);
    // The weekly panel is wider than the board but not as tall, and would leave its ends sticking out.
    board = add(make<Node>(), {.z = kPanelZ, .visible = mode != RankModeWeekly});

    if (isBesideResult()) {
        subject = puzzle ? RankSubjectPuzzle : RankSubjectSurvival;
        // A survival result gets the layer on its right, a puzzle result on its left. Whatever
        // must cover the whole screen takes this shift back with -x().
        setX(puzzle ? -kAside : kAside);
    } else if (mode == RankModeBoard) {
        // Any other stored value leaves the default, survival.
        if (settings().getInt(setting::kRankSubject) == RankSubjectPuzzle) subject = RankSubjectPuzzle;
        // Without a world or a result the owner is the shop, where the pop-up opens on the gifts.
        // This is set before addSideTabs, which marks the current tab by it.
        giftView = !world;
        addSideTabs();
    }
    addPanel();
    // Comes last, because emptying the board for a view needs the nodes that addPanel has made.
    giftView ? getCubeList() : menuRankLocalCallback();
}

// Called in board mode and not beside a result. Otherwise the three tab pointers stay null.
void RankLayer::addSideTabs() {
    Menu& menu = *board->add(make<Menu>());
    const auto addSubject = [&](std::string_view key, float y, ButtonHandler choose) {
        return menu.add(sideTab("main_slot_delete.png", texts[key], 30, unlessLocked(std::move(choose))),
                        {.at = {305, y}, .scale = 1.3f});
    };
    survivalTab = addSubject("survival", 497, [this] { menuShowSurvivalCallback(); });
    puzzleTab = addSubject("puzzle", 417, [this] { menuShowPuzzleCallback(); });
    if (!world) {
        const ButtonHandler choose = unlessLocked([this] { menuShowGiftCallback(); });
        giftTab = menu.add(sideTab("main_slot_start.png", texts["gift"], 33, choose), {.at = {305, 122}});
    }
    markSideTabs(150);
}

void RankLayer::addPanel() {
    auto* panel = board->add(make<NinePatch>("base_4.png", kPanelSize), {.at = kScreenCenter});
    for (const float y : {528.5f, 88.5f}) {
        board->add(make<ColorLayer>(kWhite, kOpaque, Size{kPanelWidth - 12, 3}), {.at = {306, y}});
    }
    // The list starts 70 above the panel's lower edge and is 421 high. It thus ends at 491 of 581
    // and leaves 90 for the tabs or the caption.
    boardView = board->add(listView(421), {.at = panel->boundingBox().origin() + Point{0, 70}});
    // Kept so that emptyBoard can undo any later setListBottom.
    listBottom = boardView->y();
    content = board->add(make<Node>());
    boardTabs = board->add(make<Menu>());

    if (mode == RankModeBoard) {
        addBoardTabs();
    } else {
        const TextStyle style{.outline = 3, .wrapWidth = 250, .maxHeight = 70, .align = Align::Left};
        panel->add(textLabel(texts["select_friend"], 28, style), {.at = {145, 540}});
    }
    if (!isBesideResult()) {
        board->add(make<Menu>())->add(imageButton("cancel.png", [this] { menuBackCallback(); }), {.at = {617, 568}});
    }
}

void RankLayer::addBoardTabs() {
    constexpr const char* kCaptions[] = {"friends", "local", "world"};
    // Without a close button the tabs have the whole width.
    const Size size{isBesideResult() ? 108 : 85, 60};
    const float firstX = isBesideResult() ? 365 : 355;
    // Beside a result the centres are 365, 479 and 593, and tabs 108 wide leave gaps of 6.
    // Otherwise they are 355, 445 and 535, and a width of 85 leaves gaps of 5.
    const float pitch = isBesideResult() ? 114 : 90;
    for (int index = 0; index < std::ssize(kCaptions); ++index) {
        // The index becomes the RankTab, so the captions must keep the order of that enum: 0 is
        // Friends, 2 is World.
        const auto choose = [this, chosen = static_cast<RankTab>(index)] {
            if (chosen != currentTab) showBoard(chosen);
        };
        auto* tab = boardTabs->add(make<Button>(make<NinePatch>("base_1.png", size), nullptr, unlessLocked(choose)),
                                   {.at = {firstX + pitch * static_cast<float>(index), 570}, .tag = index});
        tab->add(textLabel(texts[kCaptions[index]], 27, {.maxWidth = size.width - 14}),
                 {.at = size.center(), .z = 1, .tag = kCaptionTag});
    }
}

// Needs the survival and the puzzle tab to exist; only the gift tab may be null. While the gifts
// are shown, both subject tabs are dimmed.
void RankLayer::markSideTabs(int dimOpacity) {
    const auto mark = [dimOpacity](Button& tab, bool isCurrent) {
        setBranchOpacity(tab, isCurrent ? kOpaque : dimOpacity);
    };
    mark(*survivalTab, !giftView && subject == RankSubjectSurvival);
    mark(*puzzleTab, !giftView && subject == RankSubjectPuzzle);
    if (giftTab) mark(*giftTab, giftView);
}

void RankLayer::showSubject(RankSubject chosen) {
    // While the gifts are shown, even the subject chosen last must bring its board back.
    if (!giftView && subject == chosen) return;
    giftView = false;
    subject = chosen;
    markSideTabs(100);
    showBoard(currentTab);
}

// What the views share

void RankLayer::emptyBoard() {
    content->removeAllChildren();
    boardView->content()->removeAllChildren();
    // Must precede setContentSize, which takes over the view's height. Content as high as the view
    // leaves nothing to scroll.
    setListBottom(listBottom);
    boardView->setContentSize(boardView->size());
    boardView->scrollToTop();
}

// Takes a position, not a distance. Raising the edge by 100 cuts a list of 421 to 321. The top is
// worked out before setY, as it depends on the old position.
void RankLayer::setListBottom(float bottom) {
    const float top = boardView->y() + boardView->height();
    boardView->setY(bottom);
    boardView->setViewSize({kPanelWidth, top - bottom});
}

// May be called again while loading: the board is emptied anew, but the overlay stays the same
// one. Each way out must reach hideLoading, or the input stays locked.
void RankLayer::showLoading() {
    emptyBoard();
    player().inputLocked = true;
    if (busyOverlay) return;
    busyOverlay = addBlocker(TouchBlocker::kDim, kOverlayZ);
    busyOverlay->add(textLabel(texts["loading"], 50), {.at = kScreenCenter})
        ->run(forever(sequence(jumpBy(0.5f, {}, 5), jumpBy(0.5f, {}, -5))));
}

void RankLayer::hideLoading() {
    // Without an overlay the lock is left alone, since something else may have set it.
    if (!busyOverlay) return;
    std::exchange(busyOverlay, nullptr)->removeFromParent();
    player().inputLocked = false;
}

Node* RankLayer::addBlocker(int opacity, int z, int priority) {
    // With the layer at x 290 the blocker is placed at -290, which is 0 on the screen.
    return add(make<TouchBlocker>(opacity, priority), {.at = {-x(), 0}, .z = z});
}

void RankLayer::showMessage(std::string_view message, std::string_view key0, std::string_view key1, int tag) {
    // The tag comes back in clickedButtonAtIndex, where it tells which question was answered. An
    // empty second key gives an empty caption, without a lookup in the texts.
    showToast(*this, message, texts[key0], key1.empty() ? "" : texts[key1], this, tag)->setX(-x());
}

void RankLayer::showFailedPopup() {
    showMessage(texts["connection_failed"]);
}

ButtonHandler RankLayer::unlessLocked(ButtonHandler handler) {
    // The lock is read at each tap, not when the button is made, and a tap during the lock is
    // dropped, not kept for later.
    return [handler = std::move(handler)](Button& button) {
        if (!player().inputLocked) handler(button);
    };
}

Ref<ScrollView> RankLayer::listView(float height) {
    auto view = make<ScrollView>(Size{kPanelWidth, height}, ScrollView::Direction::Vertical);
    view->setTouchPriority(kMenuPriority);  // Else the blocker that it lies on would have its touches.
    return view;
}

HttpClient::Callback RankLayer::whileOpen(HttpClient::Callback onReply) {
    return [layer = Weak<RankLayer>(this), onReply = std::move(onReply)](const HttpResponsePacket& response) {
        // The strong reference lasts as long as onReply runs, so a reply may remove the layer
        // without destroying it in the middle of the call.
        if (const Ref<RankLayer> live = layer.get(); live && live->isRunning()) onReply(response);
    };
}

ShopScene* RankLayer::shop() const {
    // The dim layer lies between this layer and the shop, hence two steps up. The layer must have
    // its parent by then, so this can't be asked in the constructor.
    return world || isBesideResult() ? nullptr : dynamic_cast<ShopScene*>(parent()->parent());
}

// Closing

void RankLayer::menuBackCallback() {
    const Player& profile = player();
    if (!profile.inputLocked && profile.notificationCount == 0 && !profile.facebookBusy) close();
}

void RankLayer::close() {
    httpClient().removeQueue();
    for (const char* file : {"icon.png", "guest.png", "facebook_btn.png"}) textures().remove(file);
    // A board beside a result is in this mode too, so its subject is remembered as well. The
    // weekly and the log-in mode leave the setting as it was.
    if (mode == RankModeBoard) {
        settings().setInt(setting::kRankSubject, subject);
        settings().flush();
    }
    if (world) {
        for (int ring = 0; ring < kRingCount; ++ring) textures().remove(formatted("circle_%d.png", ring));
        world->menuStartBackCallback();
    } else {
        playClick();
    }
    // The shop is found through the parents, so it is looked up before anything is removed. Its
    // dim layer goes too, and takes this layer along.
    if (ShopScene* host = shop()) {
        host->resumeMenu();
        parent()->removeFromParent();
    } else {
        removeFromParent();
    }
}

/// Whoever removes the layer, and when, it leaves nothing locked or loaded behind.
void RankLayer::onExit() {
    // A request that is still under way keeps the layer alive.
    if (rankScene.get() == this) rankScene = nullptr;
    // Releases the input lock if a load was still shown. In the same way endLogin gives a guest
    // the old name back if the sign-up wasn't finished.
    hideLoading();
    if (infoPopup) menuTmpBackCallback();
    endLogin();
    player().facebookBusy = false;
    // The list is emptied before the loop, so another exit can't unload the same sheets twice.
    for (const rules::SoulKind kind : std::exchange(borrowedSheets, {})) unloadSoulSheet(kind);
}

}  // namespace game
