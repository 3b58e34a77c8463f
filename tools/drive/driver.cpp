/*
 * Runs the game frame by frame: waits, touches and conditions advance it through step(), whose
 * frame count also makes up the virtual clock. Looking goes the other way, from the running
 * scene's shown nodes to a View of names and centres, and pressing by name taps a centre found
 * there. The host exists from launch() to quit(), while sounds, the list of missing things and the
 * display outlast it.
 */
#include "drive/driver.h"

#include <cxxabi.h>

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "desktop/host.h"
#include "engine/canvas.h"

namespace drive {
namespace {

constexpr int kFramesAfterInput = 3;
constexpr float kLongestBackgroundWait = 90;
constexpr std::size_t kMostRememberedSounds = 10'000;

/// Without its namespace.
const std::string& classNameOf(const Node& node) {
    // Demangling is done once per class, as view() and shows() ask for the name of each shown
    // node. References into the map stay valid when it grows, so returning one is sound.
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew) {
        // The demangler allocates with malloc, so the result must go back through std::free.
        const std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        const std::string_view name = full.get();
        // "game::Soul" has its last colon at 5 and gives "Soul" from 6 on. Without a colon rfind
        // returns npos, and npos + 1 wraps to 0, which keeps the whole name.
        entry->second = name.substr(name.rfind(':') + 1);
    }
    return entry->second;
}

bool lists(const std::vector<Sighting>& sightings, std::string_view name) {
    return std::ranges::find(sightings, name, &Sighting::name) != sightings.end();
}

// Rounds to the nearest frame: 0.2 s is 12 frames, and less than half a frame is none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

}  // namespace

Point centerOf(const Node& node) {
    return node.toScreen(node.size().center());
}

bool covers(const Node& node, Point point) {
    return Rect({}, node.size()).contains(node.toLocal(point));
}

bool isInSight(const Node& node) {
    const Point center = centerOf(node);
    return Rect{{}, kScreen}.contains(center) && node.isUnclippedAt(center);
}

Driver::Driver() = default;

Driver::~Driver() = default;

bool Driver::launch(DriverOptions options) {
    // The old game goes before the clock is reset, because its clock function reads the same
    // members.
    quit();
    if (options.game.dataDir.empty()) options.game.dataDir = temporary_.path();
    dataDir_ = options.game.dataDir;
    clockAtStart_ = options.now;
    frames_ = 0;
    inBackground_ = false;

    // The division is between integers, so the clock moves in whole seconds: after 59 frames it
    // still reads the start, after 60 one second more.
    const RuntimeConfig config{.seed = options.seed,
                               .clock = [this] { return clockAtStart_ + frames_ / kFramesPerSecond; }};
    host_ = std::make_unique<game::Host>(options.game, config, options.shell);
    // Settings and the sound listener go in between building the host and launching it, so that
    // the launch already finds them.
    for (const auto& [key, value] : options.settings) settings().setString(key, value);
    audio().onStarted = [this](std::string_view file) {
        // When the list is full, further sounds are dropped until takeSounds() empties it.
        if (sounds_.size() < kMostRememberedSounds) sounds_.emplace_back(file);
    };
    return host_->launch();
}

std::string Driver::launchError() const {
    return host_->launchError();
}

void Driver::quit() {
    // Has to be read while the host still exists. The result includes what earlier launches
    // missed, so the list grows over launches, and a second quit() leaves it as it is.
    missedEarlier_ = missing();
    host_.reset();
}

void Driver::step(int frames) {
    // The end is checked before each frame, so stepping a game that has ended, or that was not
    // launched, does nothing.
    for (; frames > 0 && !hasEnded(); --frames) {
        if (waitsForBackground_) BackgroundWork::waitForAll(kLongestBackgroundWait);
        // Counted before the update, so that the game sees the clock with this frame included.
        ++frames_;
        host_->runtime().update(1.0f / kFramesPerSecond);
        if (afterFrame) afterFrame();
    }
}

void Driver::wait(float seconds) {
    step(framesIn(seconds));
}

bool Driver::until(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first frame and again after the last: one second allows
    // 60 frames and 61 tests.
    for (int left = framesIn(seconds); !done(); --left) {
        if (left <= 0 || hasEnded()) return false;
        step();
    }
    return true;
}

bool Driver::until(std::string_view className, float seconds) {
    return until([&] { return !director().isChangingScene() && shows(className); }, seconds);
}

void Driver::touch(TouchPhase phase, Point point, int finger) {
    director().touch(phase, finger, point);
    step();
}

void Driver::down(Point point, int finger) {
    touch(TouchPhase::Began, point, finger);
}

void Driver::move(Point point, int finger) {
    touch(TouchPhase::Moved, point, finger);
}

void Driver::up(Point point, int finger) {
    touch(TouchPhase::Ended, point, finger);
}

// Takes five frames: one for the touch, one for the release and three for the game to react.
void Driver::tap(Point point) {
    down(point);
    up(point);
    step(kFramesAfterInput);
}

void Driver::drag(Point from, Point to, int frames, float holdSeconds) {
    down(from);
    wait(holdSeconds);
    // Ten frames from x 0 to 100 move to 10, 20 and so on up to 100, so the finger is already at
    // the end when it lifts. With no frames there is no move, just the release at the end point.
    for (int frame = 1; frame <= frames; ++frame)
        move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    up(to);
}

bool Driver::tapTopmost(const std::vector<Sighting>& sightings, std::string_view name) {
    // Sightings are in drawing order, so the first match from the back is the one on top.
    const auto topmost = std::ranges::find(sightings.rbegin(), sightings.rend(), name, &Sighting::name);
    if (topmost == sightings.rend()) return false;
    tap(topmost->at);
    return true;
}

bool Driver::tryPress(std::string_view pictureName) {
    return tapTopmost(view().pictures, pictureName);
}

bool Driver::tryPressText(std::string_view text) {
    return tapTopmost(view().texts, text);
}

void Driver::back() {
    director().backKey();
    step(kFramesAfterInput);
}

void Driver::background() {
    // The flag makes a repeated call harmless. No frame runs here, so the clock can be shifted
    // before foreground() runs the next one.
    if (!std::exchange(inBackground_, true)) host_->application().didEnterBackground();
}

void Driver::foreground() {
    if (std::exchange(inBackground_, false)) host_->application().willEnterForeground();
    step();
}

void Driver::forEachShown(const std::function<void(Node&)>& visitor) const {
    if (Scene* scene = director().runningScene()) scene->forEachShown(visitor);
}

View Driver::view() const {
    View view;
    forEachShown([&](Node& node) {
        // Classes are noted before the checks below, so a class is listed even if its nodes are
        // transparent or off the screen. Texts and pictures must pass those checks.
        if (std::ranges::find(view.classes, classNameOf(node)) == view.classes.end())
            view.classes.push_back(classNameOf(node));
        if (node.opacity() == 0 || !isInSight(node)) return;
        if (const auto* label = dynamic_cast<Label*>(&node); label && !label->text().empty()) {
            view.texts.push_back({label->text(), centerOf(node)});
        } else if (const auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->picture()) {
            view.pictures.push_back({sprite->picture()->name, centerOf(node)});
        }
    });
    return view;
}

bool Driver::shows(std::string_view className) const {
    bool found = false;
    forEachShown([&](Node& node) { found = found || classNameOf(node) == className; });
    return found;
}

bool Driver::showsPicture(std::string_view name) const {
    return lists(view().pictures, name);
}

bool Driver::showsLabel(std::string_view text) const {
    return lists(view().texts, text);
}

std::vector<std::string> Driver::takeSounds() {
    return std::exchange(sounds_, {});
}

int Driver::imagesPrepared() const {
    return display_ ? display_->canvas().atlas().placedCount() : 0;
}

bool Driver::draw() {
    std::string error;
    // Opened at the first drawing and kept for later launches, along with the images it has
    // prepared. If opening fails, the next call tries again.
    if (!display_) display_ = Display::open({.offscreen = true}, error);
    if (!display_) {
        logLine("Cannot draw: " + error);
        return false;
    }
    host_->runtime().draw(*display_);
    display_->finish();
    return true;
}

Screenshot Driver::screenshot() {
    return draw() ? display_->screenshot() : Screenshot{};
}

bool Driver::hasEnded() const {
    // Having no host counts as ended, which spares callers from asking the director of a game that
    // is gone.
    return !host_ || director().hasEnded();
}

std::vector<std::string> Driver::missing() const {
    std::vector<std::string> all = missedEarlier_;
    if (host_) all.insert(all.end(), host_->runtime().missing().begin(), host_->runtime().missing().end());
    return all;
}

}  // namespace drive
