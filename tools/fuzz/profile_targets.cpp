// Saves, profile texts, other players' codes, and the two binary formats among the assets.
#include "fuzz/targets.h"
#include "rules/auras.h"
#include "rules/campaign_route.h"
#include "rules/experience.h"
#include "rules/hero_shop.h"
#include "rules/maps.h"
#include "rules/profile_formats.h"
#include "rules/score_codes.h"
#include "rules/soul_chart.h"
#include "rules/stage_rewards.h"
#include "rules/story_lines.h"
#include "rules/world_map.h"

namespace fuzz {

using namespace rules;

namespace {

// Stands in for a random roll, so that the same bytes take the same way through the rules and a
// crash can be repeated.
int rollLowest(int /*sides*/) {
    return 0;
}

// The results are thrown away: what counts is that the shop's rules get through whatever levels,
// souls and hero the profile holds, without a crash or an abort.
void visitShop(const Profile& profile) {
    (void)SoulChart::of(profile);
    (void)mixCandidates(profile);
    (void)heroIdAfterChoosing(profile.heroId, HeroToto);
    for (const int level : profile.heroStats) (void)heroStatPrice(level);
    for (int line = 0; line < kSummonLineCount; ++line) {
        // A price is asked only where the profile has something listed on that line; for the other
        // lines spawnPrice is not called, whatever level they hold.
        if (!listedSummons(profile, line).empty()) (void)spawnPrice(line, profile.spawnLevels[line]);
    }
    for (int element = 0; element < kElementCount; ++element)
        (void)elementPrice(element, profile.elementLevels[element], isZintarUnlocked(profile));
}

// Changes the profile as it goes, each step working on what the one before left. The firstClear
// that settleClear reports is kept for the last step, which needs it after the frontier has been
// advanced.
void winStage(Profile& profile) {
    profile.setHeroAuraStat();
    const ClearPay pay = settleClear(profile, {.life = 10, .gold = profile.gold, .isMissionDone = true});
    // Taking the front needs at least one wrapped present, whatever the profile holds.
    takePresent(profile, wrapPresents(profile, rollLowest).front());
    (void)gainExperience(profile, soulExperience(profile, kDragonSoul));
    (void)profile.addPlayTime(600);
    (void)teamCode(profile, {kDragonSoul});
    advanceFrontier(profile);
    (void)stepToNextStage(profile, pay.firstClear);
}

// Bytes that the reader refuses are simply not accepted. Only a profile that was read goes on to
// useProfile, which aborts if the rules cannot cope with it.
bool useIfRead(const std::optional<SavedProfile>& saved) {
    return saved && useProfile(*saved);
}

// Gives the same text to all three readers, whichever of them it was meant for. They have no way
// to refuse, so even nonsense must come out as heroes, souls and auras within range. Only the team
// decides whether the input counts as accepted.
bool readCodes(std::string_view code) {
    const auto checkSoul = [](SoulKind kind) { mustHold(kind >= 0 && kind < kSoulKindCount, "a soul exists"); };
    const RankedHero hero = readHeroLevelCode(code);
    mustHold(hero.kind >= 0 && hero.kind < kHeroKindCount, "the hero exists");
    const RankedTeam team = readTeamCode(code);
    const RankedBoard board = readPuzzleBoardCode(code);
    // Upper bounds only: a row may be shorter, or empty.
    mustHold(team.souls.size() <= kTeamSize && board.topSouls.size() <= kMaxTopSouls, "the souls fit their row");
    for (const AuraId aura : team.auras) mustHold(isAura(aura), "an aura exists");
    for (const SoulKind kind : team.souls) checkSoul(kind);
    for (const SoulKind kind : board.topSouls) checkSoul(kind);
    // An empty cell is checked as soul 0, which is in range, so only filled cells can fail here.
    for (const auto& cell : board.cells) checkSoul(cell.value_or(0));
    return !team.souls.empty();
}

bool readStory(std::string_view table) {
    // Both lists have a fixed length, 8 texts and 12 names, while the table comes from the fuzzer.
    // Its numbers can therefore point past either end, and the parser has to cope with that.
    const std::vector<std::string> texts(8, "text");
    const std::vector<std::string> names(12, "name");
    const std::vector<StoryLine> lines = parseStoryLines(table, texts, names);
    for (const StoryLine& line : lines) {
        for (const StoryTriple& portrait : {line.left, line.right})
            mustHold(portrait.mode >= PortraitMode::Hidden && portrait.mode <= PortraitMode::Centre, "a mode exists");
    }
    return !lines.empty();
}

std::string olderProfileText() {
    constexpr int kTokens = 495;
    std::string text = "0";
    // Starts at 1 because the text already holds the first token: 494 rounds make 495 zeros with
    // 494 bars between them.
    for (int i = 1; i < kTokens; ++i) text += "|0";
    return text;
}

}  // namespace

SavedProfile sampleProfile() {
    Profile profile;
    // With a fixed roll each call gives the same profile, so the samples built from it do not
    // change between runs.
    profile.initHero(HeroRobin, rollLowest);
    return profile;
}

std::string sampleProfileText() {
    return profileText(sampleProfile(), "v1.0.0");
}

bool useProfile(const SavedProfile& saved) {
    // Reading back must give an equal profile, so a value that the reader accepts but the writer
    // would clip or drop aborts here. Both round trips come before the test for a hero, and so
    // cover profiles without one too.
    mustHold(decodeSave(encodeSave(saved)) == saved, "what was read can be saved");
    mustHold(parseProfileText(profileText(saved, "v1.0.0")) == saved, "what was read can be uploaded");
    // Without a hero there is nothing to take to the shop or into a stage, so the round trips are
    // enough.
    if (saved.heroId == kNoHero) return true;
    // Both ways of taking over a saved profile are tried, each on a new Profile, so that the
    // victory in the first round leaves no trace in the second.
    for (const auto takeOver : {&Profile::load, &Profile::restore}) {
        Profile profile;
        (profile.*takeOver)(saved);
        (void)starTotal(profile);
        visitShop(profile);
        winStage(profile);
        // Equality is not asked for here, only that the save can be read again: rewards that push
        // a value beyond what the reader accepts would abort.
        mustHold(decodeSave(encodeSave(profile)).has_value(), "a victory can be saved");
    }
    return true;
}

// The lambdas capture nothing, since Target::run is a plain function pointer; whatever they need,
// such as the fallback profile, they make anew on each call.
std::vector<Target> profileTargets() {
    // The second seed for saves and profile texts has full stars in all chapters, so the fuzzer
    // also starts from a profile far along.
    SavedProfile veteran = sampleProfile();
    for (auto& chapter : veteran.stageStars) chapter.fill(kMaxStars);
    veteran.finalStageStars = veteran.reachedGate = kMaxStars;

    return {
        {"save",
         [](std::string_view bytes) { return useIfRead(decodeSave(bytes)); },
         {encodeSave(sampleProfile()), encodeSave(veteran)}},
        {"older_save",
         [](std::string_view bytes) { return useIfRead(decodeOlderSave(bytes)); },
         {std::string(kOlderSaveBytes, '\0')}},
        {"profile_text",
         [](std::string_view text) { return useIfRead(parseProfileText(text)); },
         {sampleProfileText(), profileText(veteran, "v1.0.0")}},
        {"older_profile_text",
         [](std::string_view text) { return useIfRead(parseOlderProfileText(text, sampleProfile())); },
         {olderProfileText()}},
        {"score_codes", readCodes, {"212010847464540000000000000", "101010203040506070809101112131415164647"}},
        {"story_lines", readStory, {"\x0a\x14\x0a\x01\x02\x0a\x01\x03\x14\x01\x03\x14\x02\x02"}},
        {"path",
         [](std::string_view bytes) {
             return !readPath(bytes, {120, 80}).empty();
         },
         {"\x01\x10\x02\x20\xff\xff\xff\xff\x01\x30\x02\x40"}},
    };
}

}  // namespace fuzz
