// For tests that play the real game. Such a test fails when the game asks for an asset or a text that doesn't exist.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "app/player.h"
#include "app/scenes.h"
#include "drive/driver.h"
#include "drive/profiles.h"
#include "rules/language.h"

namespace game {

using drive::fairProfileAt;
using drive::profileAt;

/// No server, the privacy question answered, the tutorial done and the shop's help pages seen.
[[nodiscard]] drive::DriverOptions returningPlayer();

class TestGame : public drive::Driver {
public:
    ~TestGame() override;

    /// What the next start uses. Set `options.game.useStandInServer` to play against the stand-in server.
    drive::DriverOptions options = returningPlayer();
    /// For a test that asserts English texts, or the language in a request: it stays English when the shots are taken
    /// in another language.
    void speakEnglish() { options.game.deviceLanguage = rules::kLanguages.front().deviceLanguage; }

    /// Puts a profile into the save file, for the next start.
    void save(const rules::SavedProfile& profile);
    /// What the save file holds now.
    [[nodiscard]] rules::SavedProfile savedProfile() const;

    /// Starts, or restarts, the game at its logo.
    void start();
    /// Saves the profile, starts the game, and goes from the start-up straight through the loading screen to `target`.
    /// `prepare` sets what the screens before it would have: the game mode, the chapter and the stage.
    void open(LoadingTarget target, const rules::SavedProfile& profile,
              const std::function<void(Player&)>& prepare = {});
    /// The same for a scene that needs no loading screen, once its fade is over.
    void open(const std::function<Ref<Scene>()>& makeScene, const rules::SavedProfile& profile);

    /// These fail the test, and say what is on screen, when the picture, text or class isn't there.
    void press(std::string_view pictureName);
    void pressText(std::string_view text);
    void waitFor(std::string_view className, float seconds = 60);

    /// The text under a key of any of the screens' dictionaries, or of the one named.
    [[nodiscard]] static std::string text(std::string_view key, std::string_view file = {});
    [[nodiscard]] bool showsText(std::string_view key, std::string_view file = {}) const {
        return showsLabel(text(key, file));
    }
    /// Whether that sound was started since the last question.
    [[nodiscard]] bool heard(std::string_view sound);

    /// Writes NAME.png into the folder that DEVORA_SHOTS names, when it names one.
    void shot(std::string_view name);
    [[nodiscard]] std::string describeScreen() const;

private:
    [[nodiscard]] std::string savePath() const;
};

class GameTest : public testing::Test {
protected:
    TestGame game;
};

}  // namespace game
