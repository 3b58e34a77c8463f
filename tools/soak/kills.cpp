// A child process plays and saves until it is killed. Its save and its settings must then be whole, and no older than
// the last that it had finished writing; the next child starts from them.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "app/player.h"
#include "drive/monkey.h"
#include "soak/soak.h"
#include "soak/starts.h"

namespace soak {

using namespace drive;

namespace {

constexpr int kKillsPerFolder = 20;
constexpr int kLongestLifeMicroseconds = 500'000;
constexpr const char* kCountKey = "soakSaves";

/// In memory that the child shares with its parent.
struct Progress {
    std::atomic<bool> hasLaunched;
    std::atomic<bool> isSaving;
    std::atomic<int> saves;
};

/// The game's own saves take too little of its time to be hit often, so more are added. Each stamps both files with
/// its number; in the save, the play time stands in for it, which the game itself only ever raises.
void saveOnceMore(Progress& progress) {
    game::Player& player = game::player();
    if (player.standInHero || !player.hasHero()) return;
    const int number = progress.saves + 1;
    progress.isSaving = true;
    player.playSeconds = std::max(player.playSeconds, number);
    player.saveGameData();
    settings().setInt(kCountKey, number);
    settings().flush();
    progress.saves = number;
    progress.isSaving = false;
}

[[noreturn]] void playUntilKilled(const DriverOptions& options, Progress& progress) {
    constexpr int kFramesBetweenSaves = 20;
    Driver driver;
    // Nobody will be left to remove it.
    rmdir(driver.temporaryDir().c_str());
    if (!driver.launch(options)) _exit(1);
    driver.afterFrame = [&progress, frames = 0]() mutable {
        if (++frames % kFramesBetweenSaves == 0) saveOnceMore(progress);
    };
    progress.hasLaunched = true;
    Traveller traveller(driver);
    (void)traveller.goTo(options.seed % 2 ? Screen::Shop : Screen::Battle);
    while (!driver.hasEnded()) monkey(driver, 60);
    _exit(1);
}

/// False when the child did not live to be killed.
bool runAndKill(const DriverOptions& options, Progress& progress, std::chrono::microseconds life) {
    progress.hasLaunched = progress.isSaving = false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) playUntilKilled(options, progress);

    int status = 0;
    while (!progress.hasLaunched) {
        if (waitpid(child, &status, WNOHANG) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool areFilesWhole(const std::string& dataDir, int saves) {
    const std::optional<rules::SavedProfile> profile = readSave(dataDir);
    return profile && profile->heroId != rules::kNoHero && profile->playSeconds >= saves &&
           Settings(dataDir + "/files/settings.xml").getInt(kCountKey) >= saves;
}

}  // namespace

bool killRepeatedly(int kills, int seed) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return false;
    Progress& progress = *std::construct_at(static_cast<Progress*>(shared));
    std::minstd_rand chance(seed);
    int done = 0;
    int inMidSave = 0;
    int faults = 0;

    for (int number = seed; done < kills; ++number) {
        Start start = startNumber(number);
        if (!start.profile) continue;
        const TemporaryFolder folder;
        start.options.game.dataDir = folder.path();
        writeSave(folder.path(), *start.profile);
        progress.saves = 0;
        for (const int end = std::min(done + kKillsPerFolder, kills); done < end; ++done) {
            ++start.options.seed;
            const std::chrono::microseconds life(chance() % kLongestLifeMicroseconds);
            const bool wasKilled = runAndKill(start.options, progress, life);
            inMidSave += progress.isSaving;
            if (wasKilled && areFilesWhole(folder.path(), progress.saves)) continue;
            report(
                formatted("FAULT: %s, %s", wasKilled ? "lost data" : "the game stopped by itself", start.description));
            ++faults;
        }
    }
    report(formatted("Kills: %d, of which %d in the middle of saving; %d faults", done, inMidSave, faults));
    return faults == 0;
}

}  // namespace soak
