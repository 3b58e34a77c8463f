/*
 * Tests how the profile is kept on disk, with real files in a temporary folder: damaged saves,
 * failed writes, conversion of the older format, and state that must not be written. The tests put
 * files in place or change the player, start or save, and compare what is on disk afterwards. The
 * common rule is that the last good file survives until a good new one has replaced it.
 */
#include <filesystem>

#include "rules/profile_formats.h"
#include "tests/app/app_test.h"

namespace game {
namespace {

class StorageTest : public AppTest {
protected:
    // Tests put saves into this folder before the first start, when the game has not yet made it.
    StorageTest() { std::filesystem::create_directories(path("files")); }

    [[nodiscard]] std::string path(const std::string& name) const { return game.temporaryDir() + '/' + name; }
    void put(const std::string& name, const std::string& bytes) { ASSERT_TRUE(replaceFile(path(name), bytes)); }
    /// A folder where the new file would be written fails every save, even for root.
    void breakSaving() { std::filesystem::create_directories(path("files/gamedata0.dat.new/taken")); }

    // An older save is recognised here by its exact size. All bytes are zero except the one at
    // offset 19, where a small amount of gold fits in a single byte.
    static std::string olderSaveWithGold(char gold) {
        std::string bytes(rules::kOlderSaveBytes, '\0');
        bytes[19] = gold;
        return bytes;
    }
};

TEST_F(StorageTest, ADamagedSaveStopsTheGameAndIsLeftAlone) {
    const std::string damaged = rules::encodeSave(profileAt({2, 0})).substr(0, 300);
    put("files/gamedata0.dat", damaged);

    ASSERT_FALSE(game.launch(game.options));
    EXPECT_NE(game.launchError().find(path("files/gamedata0.dat")), std::string::npos);
    // Saving and quitting after the failed launch must not write an empty profile over the damaged
    // file, which may still be of use.
    player().saveGameData();
    game.quit();
    EXPECT_EQ(readFile(path("files/gamedata0.dat")), damaged);
}

TEST_F(StorageTest, AFailedSaveKeepsTheOldFileAndIsLogged) {
    const rules::SavedProfile before = profileAt({1, 0});
    openStage(before);
    breakSaving();
    player().addGold(500);

    testing::internal::CaptureStderr();
    player().saveGameData();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
    EXPECT_EQ(game.savedProfile(), before);
    // A profile that did not reach the disk is not marked for upload either.
    EXPECT_FALSE(player().uploadPending);
}

TEST_F(StorageTest, AProfileThatCouldNotBeLoadedAgainIsNotSaved) {
    const rules::SavedProfile before = profileAt({1, 0});
    openStage(before);
    // Grades count from 0, so the grade count itself is one past the last grade, and the id made
    // from it is one that loading would reject.
    player().auraInventory[0] = rules::auraIdOf(rules::AuraSlow, rules::kAuraGradeCount);
    player().saveGameData();
    EXPECT_EQ(game.savedProfile(), before);
}

TEST_F(StorageTest, AnOlderSaveIsFetchedConvertedAndRemoved) {
    // The file lies outside "files", where the game first moves it before converting. Both places
    // must be empty in the end.
    put("gamedata.dat", olderSaveWithGold(77));
    game.start();
    EXPECT_EQ(game.savedProfile().gold, 77);
    EXPECT_EQ(player().frontier(), (rules::Stage{rules::kGateChapter, 0}));
    EXPECT_FALSE(fileExists(path("gamedata.dat")));
    EXPECT_FALSE(fileExists(path("files/gamedata.dat")));
}

TEST_F(StorageTest, AnOlderSaveStaysUntilItHasBeenConverted) {
    // Cut to 600 bytes the file can't be converted, so no hero comes from it, no new save is
    // written, and it stays for another try.
    put("files/gamedata.dat", olderSaveWithGold(77).substr(0, 600));
    game.start();
    EXPECT_FALSE(player().hasHero());
    EXPECT_FALSE(fileExists(player().savePath));
    EXPECT_TRUE(fileExists(path("files/gamedata.dat")));

    put("files/gamedata.dat", olderSaveWithGold(77));
    // Now the conversion works but writing its result fails. The gold is there in memory, while
    // the old file remains the sole copy on disk and must be kept.
    breakSaving();
    game.start();
    EXPECT_EQ(player().gold, 77);
    EXPECT_TRUE(fileExists(path("files/gamedata.dat")));
}

TEST_F(StorageTest, TheTutorialsStandInIsNeverSaved) {
    const rules::SavedProfile real = profileAt({3, 0}, 40);
    Scene& stage = openStage(real);
    player().standInHero = true;
    player().setHeroLevel(0);
    player().achieveSuccess(stage, rules::AchievePlayTime);
    EXPECT_EQ(game.savedProfile(), real);

    player().dropStandInHero();
    EXPECT_EQ(player().heroLevel, 40);
    // Once the real hero is back at level 40, saving works again, and the spent cube reaches the
    // file.
    player().spendCubes(1);
    EXPECT_EQ(game.savedProfile().cubes, real.cubes - 1);
}

TEST_F(StorageTest, CubesGrowBackWhileTheGameIsClosed) {
    openStage();
    player().spendCubes(3);
    // The clock jumps by 700 without any frame being run, so the cubes can't grow by frame time;
    // they must be worked out from the stored time.
    game.options.now += 700;
    game.start();
    player().catchUpCubes(rules::WhenExactlyFull::RestartPeriod);
    EXPECT_EQ(game.savedProfile().cubes, 9);
}

}  // namespace
}  // namespace game
