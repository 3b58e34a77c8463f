// The stage's mission: its line under the top band, and its progress.
#include "app/screen.h"
#include "battle/field_layer.h"
#include "battle/menu_layer.h"

namespace game {

void MenuLayer::addMissionLine() {
    missionGoal = rules::missionGoal(missionKind, player().playedStage());
    missionText = TextList("strings_mission")[missionKind];
    missionLabel =
        add(textLabel("", 22, {.outline = 2, .align = Align::Left}), {.at = {8, 588}, .anchor = {0, 1}, .z = 1});
    showMissionLine();
}

std::string MenuLayer::missionProgress() const {
    // A goal of 0 or 1 shows the text alone, since a counter would tell nothing. With a count of 3
    // and a goal of 10 the line ends in "3/10".
    return missionGoal < 2 ? missionText : formatted("%s %d/%d", missionText, missionCount, missionGoal);
}

void MenuLayer::showMissionLine() {
    missionLabel->setText("Mission.\n" + missionProgress());
}

void MenuLayer::countMission(int kind, int amount) {
    if (kind != missionKind) return;
    missionCount += amount;
    if (missionCount >= missionGoal) {
        fieldLayer->missionSuccess();
    } else {
        showMissionLine();
    }
}

void MenuLayer::noteSoulObtained(rules::SoulKind kind) {
    if (rules::missionSoul(missionKind) == kind) fieldLayer->missionSuccess();
}

void MenuLayer::failMission(int kind) {
    if (kind != missionKind) return;
    // The new kind no longer equals the mission's own, so later countMission calls for that
    // mission return at their first test and the red line keeps its last count.
    missionKind = rules::MissionFailed;
    missionLabel->setColor(kRed);
}

std::string MenuLayer::completeMission() {
    missionKind = rules::MissionNone;
    isMissionDone = true;
    // The count is raised to the goal before the text is built, so a counted mission reads "10/10"
    // in the label and in the returned text, whatever the count was before.
    missionCount = missionGoal;
    showMissionLine();
    missionLabel->setColor({166, 166, 166});
    missionLabel->setOpacity(220);
    return missionProgress();
}

}  // namespace game
