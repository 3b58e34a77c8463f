// The stage missions: what each one asks for, and how much of it.
#pragma once

#include <optional>

#include "rules/profile.h"
#include "rules/souls.h"
#include "rules/stages.h"

namespace rules {

/// Missions 0..34 each ask for one soul kind. The others suit any stage.
enum MissionKind : int {
    MissionFailed = -2,
    /// The stage has no mission, or it is done.
    MissionNone = -1,
    MissionSkillKills = 35,
    MissionSkips,
    MissionCriticalHits,
    MissionComboHits,
    MissionSplashHits,
    MissionEntangledHits,
    MissionSlowedHits,
    /// Poison an enemy down to its last hit point.
    MissionPoisonings,
    MissionNoItems,
    MissionNoSkill,
};

constexpr int kMissionTickets = 3;

/// The mission that is still open on the profile's current stage.
[[nodiscard]] int currentMission(const Profile& profile);

/// The soul kind that a mission asks for, if it asks for one.
[[nodiscard]] std::optional<SoulKind> missionSoul(int mission);

[[nodiscard]] int missionGoal(int mission, Stage stage);

/// Such a mission is fulfilled by winning without having failed it.
constexpr bool isAbstinence(int mission) {
    return mission == MissionNoItems || mission == MissionNoSkill;
}

}  // namespace rules
