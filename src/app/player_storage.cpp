// The profile on its way to and from the save file and the server.
#include "app/player.h"

#include "app/setting_keys.h"
#include "rules/profile_formats.h"

namespace game {
namespace {

constexpr std::string_view kOlderSaveName = "gamedata.dat";

/// The first releases kept their save beside the writable folder, "files/", instead of inside it.
std::string firstReleaseSavePath() {
    constexpr std::size_t kFolderLength = std::string_view("files/").size();
    std::string path = writablePath(kOlderSaveName);
    const std::size_t nameStart = path.size() - kOlderSaveName.size();
    return nameStart < kFolderLength ? "" : path.erase(nameStart - kFolderLength, kFolderLength);
}

/// Where the older save is, after moving it into the writable folder if that can be done.
std::string gatherOlderSave() {
    const std::string outside = firstReleaseSavePath();
    const std::string inside = writablePath(kOlderSaveName);
    const auto bytes = readFile(outside);
    if (!bytes) return inside;
    if (!replaceFile(inside, *bytes)) return outside;
    removeFile(outside);
    return inside;
}

}  // namespace

void Player::saveGameData() {
    if (standInHero || !startupError.empty()) return;
    // A file that the next start would refuse must never replace one that it accepts.
    const std::string bytes = rules::encodeSave(*this);
    if (rules::decodeSave(bytes) && replaceFile(savePath, bytes)) {
        uploadPending = true;
    } else {
        logLine("The game could not be saved to " + savePath);
    }
}

bool Player::loadGameData() {
    const auto saved = rules::decodeSave(readFile(savePath).value_or(""));
    if (!saved) return false;
    load(*saved);
    standInHero = false;
    return true;
}

void Player::dropStandInHero() {
    if (!std::exchange(temporaryProfile, false) && loadGameData()) return;
    // The second aura slot is bought with gems, so like them it outlives the profile.
    const bool secondSlotOpen = auraSlots[1] != rules::kLockedAuraSlot;
    initHero(rules::kNoHero);
    if (secondSlotOpen) auraSlots[1] = rules::kNoAura;
}

void Player::convertOlderSave() {
    const std::string path = gatherOlderSave();
    const auto bytes = readFile(path);
    if (!bytes) return;
    const auto older = rules::decodeOlderSave(*bytes);
    if (!older) {
        logLine("The older saved game " + path + " cannot be read, and was left as it is");
        return;
    }
    load(*older);
    saveGameData();
    if (fileExists(savePath)) removeFile(path);
}

std::string Player::getData() const {
    return rules::profileText(*this, version);
}

void Player::restoreCopy(const rules::SavedProfile& copy, bool isOlderLayout) {
    restore(copy);
    const auto markIf = [](const char* key, bool seen) {
        if (seen) settings().setBool(key, true);
    };
    markIf(setting::kTutorialDone, reachedChapter > 0 || reachedStage > 0);
    markIf(setting::kGateIntroduced, reachedChapter == rules::kGateChapter && !isOlderLayout);
    markIf(setting::kZintarStoryShown, registeredSouls[rules::kZintarRegistration]);
    markIf(setting::kDragonStoryShown, registeredSouls[rules::kDragonRegistration]);
    settings().flush();
    saveGameData();
}

}  // namespace game
