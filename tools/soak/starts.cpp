/*
 * Turns a number into a reproducible starting state and moves saves between memory and a data
 * folder. startNumber picks each trait by a remainder of the number, so the same number gives the
 * same start. Its caller then passes the profile, if there is one, to writeSave before launching
 * the game, and readSave later fetches what the game left.
 */
#include "soak/starts.h"

#include <filesystem>

#include "app/setting_keys.h"
#include "drive/profiles.h"
#include "rules/auras.h"
#include "rules/language.h"
#include "rules/profile_formats.h"

namespace soak {

using namespace engine;

namespace {

// There are eleven, which shares no factor with the other cycles, so every combination comes up in time.
constexpr std::optional<rules::Stage> kFrontiers[] = {
    std::nullopt,
    {{0, 2}},
    {{0, 9}},
    {{0, 19}},
    {{1, 14}},
    {{2, 19}},
    {{4, 3}},
    {{5, 9}},
    {{rules::kFinalChapter, 0}},
    {{rules::kGateChapter, 0}},
    {{rules::kGateChapter, 55}},
};

void makeRich(rules::SavedProfile& profile) {
    profile.gold = 5'000'000;
    profile.gems = profile.cubes = profile.tickets = 3000;
    for (const auto list : {rules::ItemList::Campaign, rules::ItemList::Survival, rules::ItemList::Puzzle}) {
        // The remainder goes round the list five times, so each item is added five times.
        for (int i = 0; i < 5 * rules::itemsIn(list); ++i) rules::addItem(profile, {list, i % rules::itemsIn(list)});
    }
    for (int i = 0; i < rules::kAuraBoxCount - 2; ++i)
        rules::storeAura(profile, rules::auraIdOf(i % rules::kAuraTypeCount, i % rules::kAuraGradeCount));
}

}  // namespace

Start startNumber(int number) {
    const std::optional<rules::Stage> frontier = kFrontiers[number % std::ssize(kFrontiers)];
    const rules::Language& language = rules::kLanguages[number % std::ssize(rules::kLanguages)];
    // Together these two go through all four pairings in four numbers: 0 is rich with a server, 1
    // rich without, 2 poor with, 3 poor without. Number 13 is thus rich without a server, and its
    // frontier is entry 2, shown as 1-10.
    const bool hasServer = number % 2 == 0;
    const bool isRich = number % 4 < 2;

    Start start{.options = {.game = {.deviceLanguage = language.deviceLanguage, .useStandInServer = hasServer},
                            .seed = number}};
    start.description = formatted("start %d (%s, %s, ", number, language.code, hasServer ? "server" : "no server");
    // A new player gets neither profile nor settings, so being rich has no effect here.
    if (!frontier) {
        start.description += "new player)";
        return start;
    }
    start.description +=
        formatted("%s at %d-%d)", isRich ? "rich" : "poor", frontier->chapter + 1, frontier->index + 1);
    start.options.settings = {{game::setting::kTutorialDone, "true"}};
    start.profile = drive::fairProfileAt(*frontier, number % rules::kHeroKindCount);
    if (isRich) makeRich(*start.profile);
    return start;
}

std::string savePathIn(const std::string& dataDir) {
    return dataDir + "/files/gamedata0.dat";
}

void writeSave(const std::string& dataDir, const rules::SavedProfile& profile) {
    std::filesystem::create_directories(std::filesystem::path(savePathIn(dataDir)).parent_path());
    // A run must not go on from a state other than the one asked for, so a failed write ends the
    // program.
    if (!replaceFile(savePathIn(dataDir), rules::encodeSave(profile))) std::abort();
}

std::optional<rules::SavedProfile> readSave(const std::string& dataDir) {
    // A missing file and a refused one give the same result; a caller that must tell them apart
    // has to check for the file itself.
    return rules::decodeSave(readFile(savePathIn(dataDir)).value_or(""));
}

}  // namespace soak
