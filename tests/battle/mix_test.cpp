/*
 * Mixes souls by touch, as a player would: select a soul, tap a target in its panel, wait, then
 * compare the kinds left on the field. The fixture registers every soul and marks both first-mix
 * stories as shown, so that a mix runs through without interruption. The tests then cover which
 * ingredients are consumed, what happens when one of them leaves or a target is refused, and what
 * the panel shows. The last ones turn a story back on and check that it holds the battle, and that
 * the battle resumes with its music and without a pause window.
 */
#include <algorithm>
#include <set>

#include "app/setting_keys.h"
#include "app/ui/texts.h"
#include "battle/upgrade_layer.h"
#include "tests/battle/arena_test.h"
#include "tests/support/hurry_story.h"
#include "world/scenario_scene.h"

namespace game {
namespace {

using Kinds = std::vector<rules::SoulKind>;

/// The souls whose first mix has a story, with the setting that remembers it and its file.
constexpr std::tuple<rules::SoulKind, const char*, const char*> kFirsts[] = {
    {45, setting::kZintarStoryShown, "txtdata13"}, {46, setting::kDragonStoryShown, "txtdata14"}};

class MixTest : public ArenaTest {
protected:
    // The story settings must be in place before the game opens. The mix targets are worked out
    // anew afterwards, since they depend on the registered souls that the line before fills in.
    void SetUp() override {
        game.options.settings.emplace_back(setting::kZintarStoryShown, "true");
        game.options.settings.emplace_back(setting::kDragonStoryShown, "true");
        open();
        player().registeredSouls.fill(true);
        field->openSouls = rules::mixTargets(player().registeredSouls, true);
    }

    // Brings the soul into view before tapping it, then gives the panel time to open.
    void select(const Soul& soul) {
        lookAt(soul);
        game.tap(*soul.body);
        game.wait(0.3f);
    }

    /// Taps the panel's slot for that target of the selected soul.
    void choose(rules::SoulKind target) {
        const Kinds& row = field->openSouls[field->selectedSoul->kind];
        // Slots are 160 wide and follow the order of the row, so the tap goes to the middle: slot
        // 2 is at 160 * 2 + 80 = 400. The target has to be in the row, or the tap lands beyond the
        // last slot.
        const auto slot = std::ranges::find(row, target) - row.begin();
        game.tap(field->upgradeLayer->toScreen({160 * slot + 80, 570}));
    }

    /// Puts the target's ingredients on the field and mixes them into the first.
    Ref<Soul> mix(rules::SoulKind target) {
        // The first ingredient is selected, so it is the one that turns into the result while the
        // others vanish. After a refused mix the returned soul is still that ingredient.
        std::vector<Ref<Soul>> souls;
        for (const rules::SoulKind kind : rules::ingredientsOf(target)) souls.push_back(addSoul(kind));
        select(*souls.front());
        choose(target);
        game.wait(1.1f);
        return souls.front();
    }

    // Keeps the order of the field's list, so expectations depend on the order in which souls were
    // added.
    Kinds kindsOnField() const {
        Kinds kinds;
        for (const Soul* soul : field->souls) {
            if (!soul->isHero()) kinds.push_back(soul->kind);
        }
        return kinds;
    }
};

TEST_F(MixTest, EveryOfferedRecipeIsMixedByTouchAndLeavesOnlyItsResult) {
    std::set<rules::SoulKind> offered;
    for (const Kinds& row : field->openSouls) offered.insert(row.begin(), row.end());
    // The mystery soul can come out as something else, so it has a test of its own.
    offered.erase(rules::kMysterySoul);
    const auto shadows = field->shadowBatch->children().size();

    for (const rules::SoulKind target : offered) {
        const auto soul = mix(target);
        ASSERT_EQ(kindsOnField(), Kinds{target});
        // Counts the hero and the result. A consumed ingredient that was still in the scene would
        // show up here, even if the field had already forgotten it.
        EXPECT_EQ(game.findAll<Soul>().size(), 2u) << target;
        EXPECT_FALSE(soul->isMixing || soul->isLocked || soul->isResting || field->upgradeLayer) << target;
        EXPECT_EQ(soul->body->scale(), 1) << target;
        // Clears the field for the next recipe, which expects to find only its own ingredients.
        remove(*soul);
    }
    EXPECT_EQ(field->soulTextureUses, decltype(field->soulTextureUses){});
    EXPECT_EQ(field->shadowBatch->children().size(), shadows);
}

TEST_F(MixTest, TheNearestPartnerIsTakenAndAUsedMoveComesBack) {
    const auto far = addSoul(0);
    const auto chosen = addSoul(0);
    const auto near = addSoul(0);
    // Puts one of the two possible partners 500 away, so that distance decides between them.
    FieldWorld::moveBody(far->physicsBody, chosen->position() + Point{0, 500});
    chosen->isNew = false;
    game.wait(0.5f);

    select(*chosen);
    game.shot("mix_panel");
    choose(3);
    game.wait(1);
    // The 0 is the far soul. The 3 is the selected one, which keeps its place in the list.
    EXPECT_EQ(kindsOnField(), (Kinds{0, 3}));
    EXPECT_FALSE(near->parent());
    EXPECT_TRUE(chosen->isNew);
}

TEST_F(MixTest, AGreyTargetDoesNothingAndThePanelKeepsItsTouches) {
    select(*addSoul(0));
    choose(3);
    // This tap misses the slots. The panel has to swallow it instead of closing.
    game.tap(field->upgradeLayer->toScreen({-20, 420}) + Point{15, 0});
    game.wait(1);
    EXPECT_EQ(kindsOnField(), Kinds{0});
    EXPECT_TRUE(field->upgradeLayer);
}

TEST_F(MixTest, NothingIsConsumedWhenAnIngredientHasLeftSinceThePanelOpened) {
    // The last argument makes this ingredient a visitor, which is gone after the 10 seconds below
    // while the panel still offers the mix.
    addSoul(11, true);
    addSoul(10);
    select(*addSoul(9));
    game.wait(10);
    choose(rules::kTripleFusion);
    game.wait(1);
    EXPECT_EQ(kindsOnField(), (Kinds{10, 9}));
    // The last soul is the selected one; it must not stay stuck in a mix that never happened.
    EXPECT_FALSE(field->souls.back()->isMixing);
}

TEST_F(MixTest, NothingIsConsumedWhenTheSelectedSoulHasLeft) {
    addSoul(0);
    addSoul(0);
    select(*addSoul(0, true));
    // Taken now, because the panel closes together with its soul and could not be asked
    // afterwards.
    const Point slot = field->upgradeLayer->toScreen({80, 570});
    game.wait(11);
    game.tap(slot);
    game.wait(1);
    EXPECT_EQ(kindsOnField(), (Kinds{0, 0}));
    EXPECT_FALSE(field->upgradeLayer);
}

TEST_F(MixTest, SpecialAndDarkTargetsShowOnceTheirIngredientsStand) {
    addSoul(27);
    addSoul(27);
    select(*addSoul(27));
    EXPECT_TRUE(game.showsText("soul_name_51"));
    game.shot("mix_panel_special");

    const auto plain = addSoul(33);
    select(*plain);
    EXPECT_FALSE(game.showsText("soul_name_57"));
    addSoul(rules::kMysterySoul);
    // Selecting the soul again refreshes the panel, which now finds the dark ingredient on the
    // field.
    select(*plain);
    EXPECT_TRUE(game.showsText("soul_name_57"));
    game.shot("mix_panel_dark");
}

TEST_F(MixTest, ASecondProducerIsRefusedAndThePanelStaysOpen) {
    addSoul(rules::kCoinProducer);
    mix(rules::kCoinProducer);
    EXPECT_TRUE(game.showsText("mix_no"));
    game.shot("mix_no");
    // The existing producer and both ingredients are still there, so the refusal consumed nothing.
    EXPECT_EQ(kindsOnField(), (Kinds{49, 17, 12}));

    game.pressText(game.text("confirm"));
    game.wait(0.5f);
    game.shot("mix_no_closed");
    EXPECT_FALSE(game.showsText("mix_no") || player().inputLocked);
    EXPECT_TRUE(field->upgradeLayer);
}

TEST_F(MixTest, TheMysterySoulIsHiddenUntilPossibleAndSometimesComesOutAsAnIngredient) {
    const auto lonely = addSoul(rules::kTripleFusion);
    select(*lonely);
    EXPECT_TRUE(game.showsText("soul_name_42"));
    EXPECT_FALSE(game.showsLabel("?"));
    remove(*lonely);

    std::set<rules::SoulKind> outcomes;
    // The outcome is random, so the mix is repeated and the results collected. Twelve tries are
    // meant to show the mystery soul as well as at least one substitute. Each result is removed,
    // so it cannot influence the next try.
    for (int i = 0; i < 12; ++i) {
        const auto soul = mix(rules::kMysterySoul);
        outcomes.insert(soul->kind);
        remove(*soul);
    }
    EXPECT_TRUE(outcomes.erase(rules::kMysterySoul));
    EXPECT_FALSE(outcomes.empty());
    // With the mystery soul erased, what remains are the substitutes, and each has to be a unique
    // soul.
    EXPECT_TRUE(std::ranges::all_of(outcomes, rules::isUniqueSoul));
}

TEST_F(MixTest, TheFirstZintarAndTheFirstDragonHoldTheBattleForTheirStoryOnce) {
    // The story is advanced by tapping where the battle has its summon button. A tap that got
    // through would add a soul, which the check of the kinds would notice.
    constexpr Point kSummonButton{45, 43};
    for (const auto& [kind, shownSetting, file] : kFirsts) {
        settings().setBool(shownSetting, false);
        const auto soul = mix(kind);
        const ScenarioScene* story = game.find<ScenarioScene>();
        ASSERT_TRUE(story && field->isPaused);
        // A trip to the background must neither end the story nor stop it from accepting taps.
        game.background();
        game.foreground();

        const TextList lines(file);
        int shown = 0;
        for (const std::string& line : lines.all()) {
            ASSERT_TRUE(game.until([&] { return story->waitsForTap(); }, 5));
            EXPECT_TRUE(game.showsLabel(line)) << line;
            game.shot(formatted("%s_%02d", file, shown++));
            game.tap(kSummonButton);
        }
        game.wait(3.1f);
        EXPECT_FALSE(game.shows("ScenarioScene") || field->isPaused);
        EXPECT_TRUE(game.heard("snd_map_1.mp3"));
        EXPECT_EQ(kindsOnField(), Kinds{kind});
        remove(*soul);

        // The story has marked itself as shown, so a second mix of the same kind goes straight
        // through.
        remove(*mix(kind));
        EXPECT_FALSE(game.shows("ScenarioScene"));
    }
}

TEST_F(MixTest, AStoryInTheCitadelGivesTheBattleBackItsBossTheme) {
    constexpr rules::Stage kCitadel{rules::kFinalChapter, 0};
    // This opens a new battle in place of the one from SetUp, so the souls and targets have to be
    // prepared again.
    open(profileAt(kCitadel), kCitadel);
    player().registeredSouls.fill(true);
    field->openSouls = rules::mixTargets(player().registeredSouls, true);
    settings().setBool(setting::kZintarStoryShown, false);
    mix(rules::kZintarSoul);
    ASSERT_TRUE(game.shows("ScenarioScene"));
    EXPECT_TRUE(game.heard("snd_map_boss.mp3"));

    game.back();
    ASSERT_FALSE(game.shows("ScenarioScene"));
    EXPECT_TRUE(game.heard("snd_map_boss.mp3"));
}

TEST_F(MixTest, TheBackKeySkipsAStoryAtEveryLineWithoutOpeningThePauseWindow) {
    for (const auto& [kind, shownSetting, file] : kFirsts) {
        // Runs one past the last line on purpose: a story of n lines is skipped at n + 1 points,
        // including the one after all its lines.
        for (int line = 0; line <= TextList(file).size(); ++line) {
            // Every mix marks the story as shown, so the setting is cleared again before each
            // round.
            settings().setBool(shownSetting, false);
            const auto soul = mix(kind);
            ASSERT_TRUE(hurryStoryTo(game, line));
            game.back();
            ASSERT_FALSE(game.shows("ScenarioScene") || field->isPaused) << file << ':' << line;
            remove(*soul);
        }
    }
    // Without a story the same key opens the pause window, which shows that the story had really
    // caught the earlier presses.
    game.back();
    EXPECT_TRUE(field->isPaused);
}

}  // namespace
}  // namespace game
