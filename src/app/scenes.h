// The table of scenes: how one screen leaves for another without knowing it.
#pragma once

#include "app/game.h"
#include "rules/campaign_route.h"

namespace game {

/// The main scenes, which are reached through the loading screen.
enum class LoadingTarget { Battle, Survival, Tutorial, Shop, WorldTitle, WorldMap, Puzzle };

class SceneController {
public:
    /// Replaces the running scene through a one-second fade. A null scene does nothing.
    static void nextFade(const Ref<Scene>& scene);
};

/// Fades to the loading screen, which goes on to `target`.
void fadeToLoading(LoadingTarget target);
/// The same, to where the mode was chosen: the map for the campaign, the title for the others.
void fadeBackToWorld();
/// Fades to where a finished stage or bonus round leads.
void followRoute(rules::Route route);

/// A main scene itself. Its pictures should be loaded by then.
[[nodiscard]] Ref<Scene> sceneFor(LoadingTarget target);
/// A story that runs alone.
[[nodiscard]] Ref<Scene> storyScene(int story);
/// The reveal of newly unlocked souls.
[[nodiscard]] Ref<Scene> revealScene(int newSoulIndex);

}  // namespace game
