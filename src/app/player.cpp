/*
 * Creates the single profile record, fills it from the save file, and keeps its cube clock in two
 * places: the count in the profile, the start of the running period in the settings. Changes to
 * the clock pass through setCubeClock(), which writes both.
 */
#include "app/player.h"

#include "app/setting_keys.h"
#include "rules/language.h"
#include "rules/text.h"

namespace game {
namespace {

constexpr std::size_t kMaxIdBytes = 49;
constexpr float kMusicVolume = 0.3f;

constexpr Color kElementColors[] = {
    {255, 69, 19}, {255, 153, 43}, {255, 252, 0}, {191, 251, 0}, {0, 228, 255}, {163, 79, 187},
};
constexpr Color kAuraManaColor{33, 38, 255};

}  // namespace

std::unique_ptr<Player> Player::s_player;

Player& Player::getInstance() {
    if (!s_player) {
        // Stored before init() runs, so that a call to player() from within it finds this record
        // instead of making another.
        s_player = std::make_unique<Player>();
        s_player->init();
    }
    return *s_player;
}

void Player::destroyInstance() {
    s_player.reset();
}

void Player::init() {
    audio().setMusicVolume(kMusicVolume);
    const rules::Language& spoken = rules::languageOfDevice(static_cast<int>(deviceLanguage()));
    language = spoken.code;
    fontName = spoken.fontName;
    savePath = writablePath("gamedata0.dat");

    // The record gets a hero's starting values, and then the hero is taken back, so a run without
    // any save has sound values but no hero chosen.
    initHero(rules::HeroPandarin);
    heroId = rules::kNoHero;
    // No file leads to the older save. A file that can't be read ends the application and is not
    // overwritten here, so the player can still rescue it.
    if (!fileExists(savePath)) {
        convertOlderSave();
    } else if (!loadGameData()) {
        startupError = "The saved game " + savePath +
                       " cannot be read. It was left as it is: put a good copy in its place, or move it away to start "
                       "a new game.";
        director().end();
    }
}

void Player::initHero(int hero) {
    seedRandom(unixTime());
    Profile::initHero(hero, randomBelow);
    standInHero = false;
}

void Player::setHeroAuraStat() {
    Profile::setHeroAuraStat();
    for (const rules::AuraId aura : auraSlots) {
        if (!rules::isAura(aura)) continue;
        logLine(formatted("buff======%d %d", int{rules::auraTypeOf(aura)}, rules::auraGradeOf(aura)));
    }
}

std::string Player::cutId(std::string_view text) {
    return rules::cutUtf8(text, kMaxIdBytes);
}

rules::CubeClock Player::cubeClock() const {
    // A stored time from before 1970 can only be damage, and would overflow the clock's arithmetic.
    return {cubes, std::max<rules::UnixSeconds>(settings().getInt64(setting::kCubeTime), 0)};
}

void Player::setCubeClock(rules::CubeClock clock) {
    settings().setInt(setting::kCubeTime, clock.periodStart);
    settings().flush();
    // The exchange stores the new count and returns the old one. Going from 3 to 5 cubes saves the
    // profile; staying at 5 updates just the stored time.
    if (std::exchange(cubes, clock.cubes) != clock.cubes) saveGameData();
}

void Player::catchUpCubes(rules::WhenExactlyFull whenFull) {
    setCubeClock(rules::catchUp(cubeClock(), unixTime(), whenFull));
}

void Player::spendCubes(int cost) {
    setCubeClock(rules::spendCubes(cubeClock(), cost, unixTime()));
}

void Player::createStroke(Label& label, float width, Color color, int opacity) {
    label.setOutline({width, color, opacity});
}

Color Player::getTextColor(int index) {
    return index >= 0 && index < rules::kElementCount ? kElementColors[index] : kWhite;
}

Color Player::getAuraColor(int index) {
    if (index == rules::AuraMana) return kAuraManaColor;
    // Apart from mana and hero damage, an aura type is used directly as an element index, so the
    // order of the two enumerations must stay matched.
    return getTextColor(index == rules::AuraHeroDamage ? rules::ElementPoison : index);
}

}  // namespace game
