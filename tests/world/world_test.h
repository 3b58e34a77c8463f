// The fixture of the tests that play the world map.
#pragma once

#include <gmock/gmock.h>

#include "app/loading_scene.h"
#include "app/setting_keys.h"
#include "tests/app/app_test.h"

namespace game {

class WorldTest : public AppTest {
protected:
    /// From the logo, with whatever the data folder holds.
    void startAtTitle() {
        game.start();
        game.waitFor("WorldScene");
    }

    void startAtTitle(const rules::SavedProfile& profile) {
        game.save(profile);
        startAtTitle();
    }

    /// As after a battle that left the player on `current`.
    void openChapter(const rules::SavedProfile& profile, rules::Stage current) {
        game.open(LoadingTarget::WorldMap, profile, [current](Player& player) {
            player.gameMode = GameMode::Campaign;
            player.currentChapter = current.chapter;
            player.currentStage = current.index;
        });
        game.wait(0.6f);
    }

    static std::string text(std::string_view key) { return TestGame::text(key, "strings_world"); }
    bool shows(std::string_view key) const { return game.showsLabel(text(key)); }

    // Each of these waits until what it set going has settled.
    void press(std::string_view picture) {
        game.press(picture);
        game.wait(0.6f);
    }
    void choose(std::string_view key) {
        game.pressText(text(key));
        game.wait(0.6f);
    }
    void tap(Point point) {
        game.tap(point);
        game.wait(0.7f);
    }
    void openModes() {
        game.pressText("Guest");
        game.wait(0.6f);
    }

    bool isLoading(LoadingTarget target) const {
        const LoadingScene* loading = game.find<LoadingScene>();
        return loading && loading->target == target;
    }

    /// The label that stands at that point; empty when there is none.
    std::string labelAt(Point point) const {
        for (const drive::Sighting& label : game.view().texts) {
            if (distance(label.at, point) < 3) return label.name;
        }
        return {};
    }

    /// The topmost sprite of that picture, of those whose centre is about at `x` if one is given.
    Sprite* sprite(std::string_view name, std::optional<float> x = {}) const {
        Sprite* found = nullptr;
        for (Sprite* each : game.findAll<Sprite>()) {
            const bool isThere = !x || std::abs(drive::centerOf(*each).x - *x) < 3;
            if (isThere && each->picture() && each->picture()->name == name) found = each;
        }
        return found;
    }
};

}  // namespace game
