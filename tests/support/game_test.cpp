/*
 * Drives the whole game for a test: it writes a save file, launches, moves to the wanted scene and
 * then presses, waits and looks. The open() calls build on save() and start(), in that order,
 * because the profile must be on disk before the launch. Failed steps are reported with the
 * screen's classes and labels.
 */
#include "tests/support/game_test.h"

#include <algorithm>
#include <filesystem>

#include "app/ui/texts.h"
#include "rules/profile_formats.h"

namespace game {

drive::DriverOptions returningPlayer() {
    constexpr int kHelpPages = 6;
    drive::DriverOptions options{.game = {.useStandInServer = false},
                                 .settings = {{"isPrivate", "false"}, {"FirstGame", "true"}}};
    // For looking at the tests' screenshots in another language.
    for (const rules::Language& language : rules::kLanguages) {
        // Only a code found in the table changes the language; unset or unknown, it leaves the
        // default.
        const char* wanted = std::getenv("DEVORA_LANG");
        if (wanted && std::string_view(wanted) == language.code) options.game.deviceLanguage = language.deviceLanguage;
    }
    // Sets ShopTutorial0 to ShopTutorial5.
    for (int page = 0; page < kHelpPages; ++page)
        options.settings.emplace_back(formatted("ShopTutorial%d", page), "true");
    return options;
}

// Missing assets fail a test when its game is destroyed, so no test has to ask for them.
TestGame::~TestGame() {
    for (const std::string& asset : missing()) ADD_FAILURE() << "missing " << asset;
}

std::string TestGame::savePath() const {
    return (options.game.dataDir.empty() ? temporaryDir() : options.game.dataDir) + "/files/gamedata0.dat";
}

void TestGame::save(const rules::SavedProfile& profile) {
    // The running game has to end first, so that the file is replaced between two runs.
    quit();
    std::filesystem::create_directories(std::filesystem::path(savePath()).parent_path());
    ASSERT_TRUE(replaceFile(savePath(), rules::encodeSave(profile)));
}

rules::SavedProfile TestGame::savedProfile() const {
    // A missing file is decoded as empty text. Without a sound profile the test is marked as
    // failed but goes on with a blank one.
    const std::optional<rules::SavedProfile> profile = rules::decodeSave(readFile(savePath()).value_or(""));
    EXPECT_TRUE(profile) << "there is no sound save file";
    return profile.value_or(rules::SavedProfile{});
}

void TestGame::start() {
    ASSERT_TRUE(launch(options)) << launchError();
    step();
}

void TestGame::open(const std::function<Ref<Scene>()>& makeScene, const rules::SavedProfile& profile) {
    // The wait for the start-up's own scene change may run out without failing the test;
    // makeScene() is called only after it.
    constexpr float kStartUpSeconds = 6;
    save(profile);
    start();
    (void)until([] { return director().isChangingScene(); }, kStartUpSeconds);
    SceneController::nextFade(makeScene());
    ASSERT_TRUE(until([] { return !director().isChangingScene(); }));
}

void TestGame::open(LoadingTarget target, const rules::SavedProfile& profile,
                    const std::function<void(Player&)>& prepare) {
    // Changes the player before the loading starts, so the target finds them in place.
    // fadeToLoading() takes care of the scene change, hence the null scene.
    const auto leaveForTarget = [&] {
        if (prepare) prepare(player());
        fadeToLoading(target);
        return nullptr;
    };
    open(leaveForTarget, profile);
    // The fade into the loading scene ends before the loading does, so both must be over.
    ASSERT_TRUE(until([this] { return !director().isChangingScene() && !shows("LoadingScene"); }));
}

void TestGame::press(std::string_view pictureName) {
    EXPECT_TRUE(tryPress(pictureName)) << "no " << pictureName << " among " << describeScreen();
}

void TestGame::pressText(std::string_view caption) {
    EXPECT_TRUE(tryPressText(caption)) << "no \"" << caption << "\" among " << describeScreen();
}

void TestGame::waitFor(std::string_view className, float seconds) {
    EXPECT_TRUE(until(className, seconds)) << "no " << className << " among " << describeScreen();
}

std::string TestGame::text(std::string_view key, std::string_view file) {
    // A named file is the only one asked; otherwise the areas are searched in order and the first
    // match wins.
    if (!file.empty()) return Texts{file}[key];
    for (const char* area :
         {"shop", "world", "hero", "rank", "game", "clear", "tree", "soul", "survival", "mini", "logo"}) {
        const std::string name = formatted("strings_%s_%s.xml", area, player().language);
        const std::vector<std::string> entries = parseTextFile(readFile(assetPath(name)).value_or(""));
        // Keys and texts alternate: entries[0] is a key and entries[1] its text. The bound i + 1
        // passes over a last key without a text.
        for (std::size_t i = 0; i + 1 < entries.size(); i += 2) {
            if (entries[i] == key) return entries[i + 1];
        }
    }
    ADD_FAILURE() << "no dictionary has " << key;
    return {};
}

bool TestGame::heard(std::string_view sound) {
    return std::ranges::count(takeSounds(), sound) > 0;
}

void TestGame::shot(std::string_view name) {
    const char* folder = std::getenv("DEVORA_SHOTS");
    // Pictures are taken only when a folder is set.
    if (!folder) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(screenshot().savePng(formatted("%s/%s.png", folder, name)));
}

std::string TestGame::describeScreen() const {
    const drive::View seen = view();
    std::string description;
    for (const std::string& name : seen.classes) description += name + ' ';
    for (const drive::Sighting& label : seen.texts) description += '"' + label.name + "\" ";
    return description;
}

}  // namespace game
